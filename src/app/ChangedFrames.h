#pragma once
// Draws a frame through the real renderer only when it differs from the one on screen: the frame
// step draws into a record, and a record equal to the last one drawn is dropped. A still page
// then costs no drawing and no presenting, only the walk that describes it.
#include <cstdint>
#include <functional>

#include "engine/core/FrameRecord.h"

namespace app {

class ChangedFrames final : public engine::Renderer {
public:
    // `generation` says which pictures the sprite names stand for (the required atlases);
    // `pending` holds while some of them are still on their way, so a frame drawn now may lack
    // them and every frame is drawn until they are all in.
    ChangedFrames(engine::Renderer& target, std::function<std::uint64_t()> generation,
                  std::function<bool()> pending = {})
        : target_(target), generation_(std::move(generation)), pending_(std::move(pending)) {}

    void BeginFrame(engine::Vec2 canvasSize) override { next_.BeginFrame(canvasSize); }
    void DrawImage(const engine::ImageDraw& image) override { next_.DrawImage(image); }
    void DrawText(const engine::TextDraw& text) override { next_.DrawText(text); }
    void EndFrame() override;

    // The screen lost its picture (uncovered, resized): the next frame is drawn whatever it holds.
    void Invalidate() { valid_ = false; }
    // Whether the last frame was drawn through the target, so there is something to present.
    [[nodiscard]] bool drawn() const { return drawn_; }

private:
    engine::Renderer& target_;
    std::function<std::uint64_t()> generation_;
    std::function<bool()> pending_;
    engine::FrameRecord shown_, next_;
    bool valid_ = false;
    bool drawn_ = false;
};

}  // namespace app
