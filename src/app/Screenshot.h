#pragma once
// Pictures of what a renderer drew: an offscreen drawing target that needs no display (a
// software renderer on a memory surface), and saving any renderer's output as a PNG.
#include <filesystem>
#include <optional>
#include <string>

#include "app/SdlPtr.h"

namespace app {

class OffscreenTarget {
public:
    // Throws std::runtime_error when the surface or its renderer cannot be made.
    OffscreenTarget(int width, int height);

    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
};

// The renderer's current output as an RGBA surface; null (with the reason in error) on failure.
[[nodiscard]] SurfacePtr ReadPixels(SDL_Renderer* renderer, std::string& error);
// The colour of one pixel of an RGBA32 surface; nothing outside it.
[[nodiscard]] std::optional<SDL_Color> PixelAt(const SDL_Surface& surface, int x, int y);
// Writes the renderer's current output; the error message names the file.
[[nodiscard]] std::optional<std::string> SavePng(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace app
