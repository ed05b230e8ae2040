/*
 * Stores the image and text calls of a frame in one ordered list, for comparing with another frame
 * or drawing later. BeginFrame empties the list but leaves the picture generation, which holds
 * until it is set again. Equality needs the same canvas size, generation and calls in the same
 * order.
 */
#include "engine/core/FrameRecord.h"

namespace engine {

bool FrameRecord::Image::operator==(const Image& other) const {
    const ImageDraw &a = draw, &b = other.draw;
    // Compares the owned name; the view inside draw is blank in a stored call.
    return sprite == other.sprite && a.color == b.color && a.corners == b.corners && a.uv == b.uv &&
           a.fillMethod == b.fillMethod && a.fillAmount == b.fillAmount && a.fillOrigin == b.fillOrigin &&
           a.fillClockwise == b.fillClockwise;
}

bool FrameRecord::Text::operator==(const Text& other) const {
    const TextDraw &a = draw, &b = other.draw;
    return runs == other.runs && a.color == b.color && a.fontSize == b.fontSize && a.bold == b.bold &&
           a.alignment == b.alignment && a.overflow == b.overflow && a.corners == b.corners;
}

bool FrameRecord::operator==(const FrameRecord& other) const {
    return canvasSize_ == other.canvasSize_ && pictureGeneration_ == other.pictureGeneration_ && calls_ == other.calls_;
}

void FrameRecord::BeginFrame(Vec2 canvasSize) {
    canvasSize_ = canvasSize;
    calls_.clear();
}

void FrameRecord::DrawImage(const ImageDraw& image) {
    Image call{std::string(image.sprite), image};
    // The view still refers to the caller's memory, so it is blanked once the name is copied.
    call.draw.sprite = {};
    calls_.emplace_back(std::move(call));
}

void FrameRecord::DrawText(const TextDraw& text) {
    Text call{std::vector<TextRun>(text.runs.begin(), text.runs.end()), text};
    call.draw.runs = {};
    calls_.emplace_back(std::move(call));
}

void FrameRecord::Replay(Renderer& renderer) const {
    renderer.BeginFrame(canvasSize_);
    for (const auto& call : calls_) {
        if (const auto* image = std::get_if<Image>(&call)) {
            // Works on a copy because the record is const; its view borrows the record's string
            // during the call.
            ImageDraw draw = image->draw;
            draw.sprite = image->sprite;
            renderer.DrawImage(draw);
        } else {
            const auto& text = std::get<Text>(call);
            TextDraw draw = text.draw;
            draw.runs = text.runs;
            renderer.DrawText(draw);
        }
    }
    renderer.EndFrame();
}

}  // namespace engine
