#pragma once
// Owning wrappers around cairo image surfaces and drawing contexts, so a picture can be passed
// between bake steps (and threads) without anyone counting references by hand.
#include <cairo.h>

#include <filesystem>
#include <memory>

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A transparent premultiplied-ARGB picture of the given pixel size.
[[nodiscard]] Surface NewSurface(int width, int height);
[[nodiscard]] Context Draw(const Surface& surface);
[[nodiscard]] int Width(const Surface& surface);
[[nodiscard]] int Height(const Surface& surface);
// A copy scaled to fit inside width x height, keeping the aspect, centred, with good filtering.
[[nodiscard]] Surface ScaledToFit(const Surface& source, int width, int height);
// Throws std::runtime_error naming the file when cairo cannot write it.
void WritePng(const Surface& surface, const std::filesystem::path& file);
