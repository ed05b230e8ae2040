#pragma once
// Reading the baked folder in tests: where it is, a card sprite's name, and its atlas pictures'
// pixels as cairo reads them back.
#include "deal/CardTypes.h"
#include "engine/io/Sprites.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace bakedtest {

inline const std::filesystem::path Baked = std::filesystem::path(SOLITAIRE_BINARY_DIR) / "assets";

inline std::string CardName(int suit, int range) {
    return "CARD_" + std::string(CardSuitNames[suit]) + "_" + std::string(CardRangeNames[range]);
}

struct PngDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Png = std::unique_ptr<cairo_surface_t, PngDeleter>;

inline Png LoadPng(const std::filesystem::path& file) {
    Png png(cairo_image_surface_create_from_png(file.c_str()));
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) ADD_FAILURE() << "cannot read " << file;
    cairo_surface_flush(png.get());
    return png;
}

struct Pixel {
    int r, g, b, a;
    bool operator==(const Pixel&) const = default;
};

inline Pixel PixelAt(cairo_surface_t* png, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png);
    const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF), int(v >> 24)};
}

// The summed channel distance between two pixels' colours.
inline int Distance(const Pixel& a, const Pixel& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The measures of the tests are those of the design, a card 288 pixels wide; the shipped pictures
// are the same drawing at a smaller size.
inline constexpr double DesignCardWidth = 288;

inline int AtShippedSize(const engine::PixelRect& r, double designPixels) {
    return int(std::lround(designPixels * r.w / DesignCardWidth));
}

}  // namespace bakedtest
