/*
 * Caches the parsed runs of a label and passes them to the renderer with its style and corners.
 */
#include "engine/core/Text.h"

#include "engine/core/PaintList.h"

namespace engine {

const std::vector<TextRun>& Text::runs() const {
    if (!parsed_ || parsedText_ != text || parsedRich_ != richText) {
        runs_ = richText ? ParseRichText(text) : std::vector<TextRun>{};
        // Without rich text the whole string is one unstyled run; empty text gives none.
        if (!richText && !text.empty()) runs_.push_back({text, false, std::nullopt});
        parsedText_ = text;
        parsedRich_ = richText;
        parsed_ = true;
    }
    return runs_;
}

std::string Text::plainText() const {
    std::string plain;
    for (const TextRun& run : runs()) plain += run.text;
    return plain;
}

void Text::Paint(Renderer& renderer, const PaintEntry& entry) const {
    TextDraw draw;
    // A view of the cached runs, valid until the text is parsed again.
    draw.runs = runs();
    draw.color = EffectiveColor(entry.alpha);
    // The label's scale (a popup zooming in, a shrunken page) scales its letters too.
    draw.fontSize = fontSize * entry.localToCanvas.AxisScale().y;
    draw.bold = bold;
    draw.alignment = alignment;
    draw.overflow = overflow;
    draw.corners = ScreenCorners(entry.localToCanvas, entry.rect);
    renderer.DrawText(draw);
}

}  // namespace engine
