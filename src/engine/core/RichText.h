#pragma once
// The rich-text subset of labels: <b>..</b> and <color=#RRGGBB>..</color> (or #RRGGBBAA), nested
// freely. A tag that is malformed or not closed properly is kept as literal text, so a label never
// loses characters.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
    std::string text;
    bool bold = false;
    // Set inside a colour tag; otherwise the label's colour applies.
    std::optional<Color> color;
    bool operator==(const TextRun&) const = default;
};

// Splits text into runs of equal style; adjacent runs always differ in style.
[[nodiscard]] std::vector<TextRun> ParseRichText(std::string_view text);
// "#RRGGBB" or "#RRGGBBAA"; nothing when malformed.
[[nodiscard]] std::optional<Color> ParseHexColor(std::string_view hex);

}  // namespace engine
