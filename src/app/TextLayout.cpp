/*
 * Breaks styled runs into lines and places the pieces in a box. Breaker first collects pieces with
 * x counted from the start of their line; LayoutText then shifts them by the line's alignment and
 * the block's top. Widths come from the caller's measure function, in the same units as the box.
 */
#include "app/TextLayout.h"

#include <algorithm>

namespace app {
namespace {

using engine::TextAnchor;
using engine::Vec2;

using Line = std::vector<PlacedText>;

struct Breaker {
    const TextBox& box;
    const MeasureText& measure;
    // There is always a current line, so lines.back() is valid and empty text counts as one line.
    std::vector<Line> lines{Line{}};
    float lineWidth = 0;

    void NewLine() {
        lines.emplace_back();
        lineWidth = 0;
    }

    // A word with the spaces that follow it.
    void AddWord(std::string_view word, const engine::TextRun& run, bool bold) {
        const Vec2 size = measure(word, bold);
        // For a word of spaces alone the search gives npos, and adding 1 wraps it to 0.
        const std::size_t trimmedLength = word.find_last_not_of(' ') + 1;
        const float inkWidth = trimmedLength == 0 ? 0 : measure(word.substr(0, trimmedLength), bold).x;
        const bool wraps = box.overflow == engine::TextOverflow::Spill;
        // Trailing spaces do not force a break: at 80 in a box of 100, a word with 20 of ink fits
        // even if its spaces reach 110. An over-wide word at the start of a line stays there,
        // leaving no blank line above.
        if (wraps && lineWidth > 0 && lineWidth + inkWidth > box.size.x) NewLine();
        Line& line = lines.back();
        // Neighbours of the same style join into one piece, so they are rendered together.
        if (!line.empty() && line.back().bold == bold && line.back().color == run.color) {
            line.back().text += word;
            line.back().size.x += size.x;
            line.back().size.y = std::max(line.back().size.y, size.y);
        } else {
            line.push_back({std::string(word), bold, run.color, {lineWidth, 0}, size});
        }
        lineWidth += size.x;
    }

    void AddRun(const engine::TextRun& run) {
        const bool bold = run.bold || box.labelBold;
        std::string_view rest = run.text;
        while (!rest.empty()) {
            if (rest.front() == '\n') {
                NewLine();
                rest.remove_prefix(1);
                continue;
            }
            std::size_t end = rest.find_first_of(" \n");
            if (end == std::string_view::npos) end = rest.size();
            // The word takes its following spaces along: "a  b" gives "a  " and "b".
            end = rest.find_first_not_of(' ', end);
            if (end == std::string_view::npos) end = rest.size();
            AddWord(rest.substr(0, end), run, bold);
            rest.remove_prefix(end);
        }
    }
};

// Anchors count row by row, three to a row: 5 is column 2, row 1.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

float LineWidth(const Line& line) {
    return line.empty() ? 0 : line.back().position.x + line.back().size.x;
}

float LineLeft(const TextBox& box, float width) {
    const bool tooWide = width > box.size.x;
    if (tooWide && box.overflow == engine::TextOverflow::KeepStart) return 0;
    // A line of 150 in a box of 100 starts at -50, which brings its end into view.
    if (tooWide && box.overflow == engine::TextOverflow::KeepEnd) return box.size.x - width;
    // Columns 0, 1 and 2 put none, half or all of the spare width on the left.
    return (box.size.x - width) * static_cast<float>(Column(box.alignment)) / 2;
}

}  // namespace

std::vector<PlacedText> LayoutText(std::span<const engine::TextRun> runs, const TextBox& box,
                                   const MeasureText& measure) {
    Breaker breaker{box, measure};
    for (const auto& run : runs) breaker.AddRun(run);

    const float blockHeight = box.lineHeight * static_cast<float>(breaker.lines.size());
    const float top = (box.size.y - blockHeight) * static_cast<float>(Row(box.alignment)) / 2;
    std::vector<PlacedText> placed;
    for (std::size_t i = 0; i < breaker.lines.size(); ++i) {
        Line& line = breaker.lines[i];
        // Taken before the pieces move, since LineWidth reads their positions within the line.
        const float left = LineLeft(box, LineWidth(line));
        for (auto& piece : line) {
            piece.position += Vec2{left, top + box.lineHeight * static_cast<float>(i)};
            placed.push_back(std::move(piece));
        }
    }
    return placed;
}

VisibleSpan VisiblePart(float left, float width, float boxWidth) {
    if (width <= 0) return {0, 0};
    // A piece wholly outside gets both ends clamped to the same value, so nothing of it remains.
    return {std::clamp(-left / width, 0.0f, 1.0f), std::clamp((boxWidth - left) / width, 0.0f, 1.0f)};
}

}  // namespace app
