#pragma once
// A text label on its object's rect, with a font size, a colour, an alignment inside the rect,
// bold, what a line too wide for the rect shows, and (unless richText is off) the rich-text subset
// of RichText.h.
#include <string>
#include <vector>

#include "engine/core/Graphic.h"
#include "engine/core/RichText.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 32;
    bool bold = false;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    TextOverflow overflow = TextOverflow::Spill;

    // The text split into runs; parsed again only when the text or richText changed.
    [[nodiscard]] const std::vector<TextRun>& runs() const;
    // The text without its tags.
    [[nodiscard]] std::string plainText() const;

    void Paint(Renderer& renderer, const PaintEntry& entry) const override;

private:
    mutable std::vector<TextRun> runs_;
    mutable std::string parsedText_;
    mutable bool parsedRich_ = true;
    mutable bool parsed_ = false;
};

}  // namespace engine
