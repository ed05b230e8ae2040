#pragma once
// Lays styled text runs out in a box: lines broken at '\n' and wrapped at spaces to the box's
// width (a word wider than the box keeps a line of its own), then aligned inside the box. Text
// overflowing the box vertically is kept, as labels usually do. A box that cuts its text keeps
// each line whole instead and slides a line too wide for it so that its start or end shows; what
// lies beyond the box's sides is then not drawn. Measurement is passed in so that the layout does
// not depend on a font library.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Renderer.h"
#include "engine/core/RichText.h"

namespace app {

// Width and height of a piece of text in one style.
using MeasureText = std::function<engine::Vec2(std::string_view text, bool bold)>;

struct PlacedText {
    std::string text;
    bool bold = false;
    std::optional<engine::Color> color;
    engine::Vec2 position;  // top-left corner in the box, origin its top left, y down
    engine::Vec2 size;
};

struct TextBox {
    engine::Vec2 size;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    float lineHeight = 0;
    bool labelBold = false;  // bold for every run, as the label's own flag asks
    engine::TextOverflow overflow = engine::TextOverflow::Spill;
};

[[nodiscard]] std::vector<PlacedText> LayoutText(std::span<const engine::TextRun> runs, const TextBox& box,
                                                 const MeasureText& measure);

// The part of a piece `width` wide, its left edge at `left`, that lies within a box `boxWidth`
// wide: from `from` to `to` as fractions of the piece's width, nothing of it when to <= from.
struct VisibleSpan {
    float from = 0, to = 1;
};
[[nodiscard]] VisibleSpan VisiblePart(float left, float width, float boxWidth);

}  // namespace app
