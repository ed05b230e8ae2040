#pragma once
// Draws nothing, but looks up every sprite it is asked to draw as a real back end would and logs,
// once per sprite, each one that would not be drawn (unknown, or its atlas not required). Runs
// without a window or a display show with it the pictures a player would miss.
#include <set>
#include <string>

#include "engine/core/Renderer.h"

namespace engine {

class SpriteCheckRenderer final : public Renderer {
public:
    void BeginFrame(Vec2) override {}
    void DrawImage(const ImageDraw& image) override;
    void DrawText(const TextDraw&) override {}
    void EndFrame() override {}

private:
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
