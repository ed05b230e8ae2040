#pragma once
// The engine's renderer on SDL2. A picture that stays a rectangle (turned, scaled, mirrored,
// clipped by a horizontal or vertical fill) is a plain texture copy; anything else (a radial
// fill, a solid colour) becomes triangles through SDL_RenderGeometry.
//
// The canvas is scaled to the output uniformly by its width (the canvas has the output's shape).
// Sprites come from the atlases the sprite index requires; a sprite that is unknown or sits in
// an atlas not loaded is logged once by name and drawn as nothing. Text sizes are canvas units:
// a label's font size is turned into pixels with the same scale as everything else.
//
// EndFrame does not present: the owner presents (a window) or reads the pixels (a screenshot).
#include <set>
#include <string>
#include <vector>

#include "app/AtlasTextures.h"
#include "app/FillGeometry.h"
#include "app/SdlPtr.h"
#include "app/TextTextures.h"
#include "engine/core/Renderer.h"

namespace app {

class SdlRenderer final : public engine::Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);

    void BeginFrame(engine::Vec2 canvasSize) override;
    void DrawImage(const engine::ImageDraw& image) override;
    void DrawText(const engine::TextDraw& text) override;
    void EndFrame() override;

    [[nodiscard]] SDL_Renderer* sdl() const { return renderer_; }
    [[nodiscard]] AtlasTextures& atlases() { return atlases_; }
    [[nodiscard]] TextTextures& texts() { return texts_; }
    // Output pixels per canvas unit in the current frame.
    [[nodiscard]] float scale() const { return scale_; }

private:
    struct Source {
        SDL_Texture* texture = nullptr;
        SDL_FRect uv{0, 0, 1, 1};  // part of the texture, as fractions of its size
    };
    void DrawQuad(const engine::Corners& canvasCorners, engine::Color color, const Source& source,
                  const std::vector<FillTriangle>& triangles);
    // False when the picture is not a rectangle on screen, and nothing was drawn.
    [[nodiscard]] bool CopyRect(const engine::Corners& canvasCorners, engine::Color color, const Source& source,
                                const std::vector<FillTriangle>& triangles);
    void DrawTriangles(const engine::Corners& canvasCorners, engine::Color color, const Source& source,
                       const std::vector<FillTriangle>& triangles);
    [[nodiscard]] bool FindSprite(std::string_view sprite, Source& source);
    // Narrows a piece of text, and the part of its texture drawn, to what lies across the box;
    // false when none of it does.
    [[nodiscard]] static bool CutToBox(engine::Vec2& position, engine::Vec2& size, Source& source, float boxWidth);
    void WarnOnce(const std::string& message);

    SDL_Renderer* renderer_;
    AtlasTextures atlases_;
    TextTextures texts_;
    float scale_ = 1;
    std::vector<SDL_Vertex> vertices_;
    std::set<std::string, std::less<>> warned_;
};

// An upright canvas rectangle (origin top left, y down) as the corners draw calls take.
[[nodiscard]] engine::Corners RectCorners(const engine::Rect& rect);

}  // namespace app
