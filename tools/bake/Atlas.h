#pragma once
// One picture atlas being baked: named pictures go in, one PNG and its index entry come out.
// Sprites are packed on shelves, tallest first, with transparent padding so that filtering at a
// sprite's edge never picks up its neighbour.
#include "Surface.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <vector>

struct PackedRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Places boxes of the given sizes without overlap in a strip at most maxWidth wide; returns one
// rectangle per box, in the order given, and the size of the whole.
struct Packing {
    std::vector<PackedRect> rects;
    int width = 0, height = 0;
};
[[nodiscard]] Packing PackShelves(const std::vector<PackedRect>& sizes, int maxWidth, int padding);

class Atlas {
public:
    explicit Atlas(std::string name) : name_(std::move(name)) {}

    // Throws std::invalid_argument naming the sprite when the name is already taken.
    void Add(const std::string& sprite, Surface picture);
    [[nodiscard]] const std::string& Name() const { return name_; }

    // Writes <folder>/<name>.png and <folder>/<name>.json and returns the index entry
    // {"image", "width", "height", "sprites": {name: {x, y, w, h}}}.
    nlohmann::json Write(const std::filesystem::path& folder) const;

private:
    struct Entry {
        std::string name;
        Surface picture;
    };
    std::string name_;
    std::vector<Entry> entries_;
};
