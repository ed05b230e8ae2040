#pragma once
// A renderer that keeps what a frame drew instead of drawing it: every image and text call, in
// order, with its own copies of sprite names and text. Two records compare equal when the frames
// would look the same, so a front end can skip drawing a frame identical to the one on screen,
// and a record can be drawn later through the real renderer.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Renderer.h"

namespace engine {

class FrameRecord final : public Renderer {
public:
    void BeginFrame(Vec2 canvasSize) override;
    void DrawImage(const ImageDraw& image) override;
    void DrawText(const TextDraw& text) override;
    void EndFrame() override {}

    // Draws the recorded frame, calls in the order made, through another renderer.
    void Replay(Renderer& renderer) const;
    // Which pictures the sprite names stand for (Sprites::RequiredGeneration): the same names
    // draw something else once another theme's atlases are loaded.
    void SetPictureGeneration(std::uint64_t generation) { pictureGeneration_ = generation; }

    bool operator==(const FrameRecord& other) const;

private:
    struct Image {
        std::string sprite;
        ImageDraw draw;  // its sprite view is rebuilt from `sprite` on replay
        bool operator==(const Image& other) const;
    };
    struct Text {
        std::vector<TextRun> runs;
        TextDraw draw;  // its runs view is rebuilt from `runs` on replay
        bool operator==(const Text& other) const;
    };

    Vec2 canvasSize_;
    std::uint64_t pictureGeneration_ = 0;
    std::vector<std::variant<Image, Text>> calls_;
};

}  // namespace engine
