/*
 * Packs named pictures into one PNG and describes where each one lies in a JSON file beside it.
 * Add() collects the pictures; Write() picks a width from their total area, has PackShelves()
 * place them, copies them into one image and returns the same JSON it saves.
 */
#include "Atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <stdexcept>

namespace {

constexpr int AtlasMaxWidth = 4096;  // the largest texture every phone GPU takes
// Free pixels between neighbours, in both directions.
constexpr int Padding = 2;

// A roughly square atlas keeps both sides under the texture limit for as long as possible.
int TargetWidth(const std::vector<PackedRect>& sizes)
{
    double area = 0;
    int widest = 0;
    for (const auto& s : sizes) {
        area += double(s.w + Padding) * (s.h + Padding);
        widest = std::max(widest, s.w + Padding);
    }
    // Four 100 by 100 pictures count as 102 by 102 each: the root of 41616 is 204, times 1.1
    // rounds up to 225, so two fit on a shelf. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp requires.
    return std::clamp(int(std::ceil(std::sqrt(area) * 1.1)), widest, std::max(widest, AtlasMaxWidth));
}

}  // namespace

Packing PackShelves(const std::vector<PackedRect>& sizes, int maxWidth, int padding)
{
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tallest first, so a shelf's height is set by its first picture. Indices are sorted, not
    // sizes, and ties keep their input order, so equal input gives an equal layout.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].h > sizes[b].h; });

    Packing out;
    out.rects.resize(sizes.size());
    int x = 0, y = 0, shelfHeight = 0;
    for (size_t i : order) {
        const auto& s = sizes[i];
        // Without x > 0, a picture wider than maxWidth would leave an empty shelf behind.
        if (x > 0 && x + s.w > maxWidth) {
            y += shelfHeight + padding;
            x = 0;
            shelfHeight = 0;
        }
        // Stored under the input index, so callers can match rectangles to their own list.
        out.rects[i] = {x, y, s.w, s.h};
        out.width = std::max(out.width, x + s.w);
        out.height = std::max(out.height, y + s.h);
        x += s.w + padding;
        shelfHeight = std::max(shelfHeight, s.h);
    }
    return out;
}

void Atlas::Add(const std::string& sprite, Surface picture)
{
    // Names become keys in the JSON, where a second entry would replace the first.
    const bool taken = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == sprite; });
    if (taken)
        throw std::invalid_argument("atlas " + name_ + ": sprite " + sprite + " added twice");
    entries_.push_back({sprite, std::move(picture)});
}

nlohmann::json Atlas::Write(const std::filesystem::path& folder) const
{
    std::vector<PackedRect> sizes;
    for (const auto& e : entries_)
        sizes.push_back({0, 0, Width(e.picture), Height(e.picture)});
    const Packing packing = PackShelves(sizes, TargetWidth(sizes), Padding);

    // An atlas with no sprites still gets a 1 by 1 image.
    Surface image = NewSurface(std::max(packing.width, 1), std::max(packing.height, 1));
    Context cr = Draw(image);
    // SOURCE copies colour and alpha unblended; the rectangle below confines each copy to its own
    // place.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    nlohmann::json sprites = nlohmann::json::object();
    for (size_t i = 0; i < entries_.size(); ++i) {
        const PackedRect& r = packing.rects[i];
        cairo_set_source_surface(cr.get(), entries_[i].picture.get(), r.x, r.y);
        cairo_rectangle(cr.get(), r.x, r.y, r.w, r.h);
        cairo_fill(cr.get());
        sprites[entries_[i].name] = {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
    }
    WritePng(image, folder / (name_ + ".png"));

    nlohmann::json entry = {{"image", name_ + ".png"}, {"width", Width(image)}, {"height", Height(image)},
                            {"sprites", std::move(sprites)}};
    std::ofstream(folder / (name_ + ".json")) << entry.dump(1) << '\n';
    return entry;
}
