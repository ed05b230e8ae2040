/*
 * Copies what a renderer drew into memory, and from there into a PNG. SavePng goes through
 * ReadPixels, and both report failure by return value, while OffscreenTarget throws. The pixels
 * come from the current render target, so reading has to happen after drawing.
 */
#include "app/Screenshot.h"

#include <cstring>
#include <stdexcept>

namespace app {

OffscreenTarget::OffscreenTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    if (!surface_) throw std::runtime_error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
    // The software renderer draws straight into surface_ without owning it, so the surface is made
    // first. Members are destroyed in reverse order, which frees the renderer before its surface.
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
}

SurfacePtr ReadPixels(SDL_Renderer* renderer, std::string& error) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        error = std::string("the renderer has no output: ") + SDL_GetError();
        return nullptr;
    }
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!surface ||
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        error = std::string("cannot read the rendered pixels: ") + SDL_GetError();
        return nullptr;
    }
    return surface;
}

std::optional<SDL_Color> PixelAt(const SDL_Surface& surface, int x, int y) {
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return std::nullopt;
    // Rows are pitch bytes apart, which may be more than width times 4 because of padding.
    const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    Uint32 value = 0;
    // Copying the four bytes avoids reading them through a pointer of another type.
    std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
    SDL_Color color;
    SDL_GetRGBA(value, surface.format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

std::optional<std::string> SavePng(SDL_Renderer* renderer, const std::filesystem::path& file) {
    std::string error;
    const SurfacePtr surface = ReadPixels(renderer, error);
    if (!surface) return "screenshot " + file.string() + ": " + error;
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0)
        return "screenshot " + file.string() + ": cannot write it: " + IMG_GetError();
    return std::nullopt;
}

}  // namespace app
