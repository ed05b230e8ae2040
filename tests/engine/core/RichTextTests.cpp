/*
 * Checks how tagged text is split into runs of text, weight and optional colour, how hex colours
 * are read, and when a label parses its text again. A tag counts only when it is well formed and
 * properly closed; otherwise it stays in the text as typed.
 */
#include <gtest/gtest.h>

#include "engine/core/RichText.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};

struct RichCase {
    const char* text;
    std::vector<TextRun> runs;
};

}  // namespace

// The comparison is exact, so broken tags must also join the text around them in one run. In the
// crossed case the colour pair matches and its inside is parsed alone, which leaves both halves of
// the bold pair as text.
TEST(RichText, ParsesTheSubsetAndKeepsBrokenTagsAsText) {
    const RichCase cases[] = {
        {"plain", {{"plain", false, std::nullopt}}},
        {"", {}},
        {"a <b>bold</b> word", {{"a ", false, {}}, {"bold", true, {}}, {" word", false, {}}}},
        {"<color=#FF0000>red <b>and bold</b></color>!", {{"red ", false, Red}, {"and bold", true, Red}, {"!", false, {}}}},
        {"<color=#ff0000>a<color=#00FF00>b</color>c</color>", {{"a", false, Red}, {"b", false, Green}, {"c", false, Red}}},
        {"<b>never closed", {{"<b>never closed", false, {}}}},
        {"stray </b> end", {{"stray </b> end", false, {}}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", false, {}}}},
        {"<b><color=#FF0000>x</b></color>", {{"<b>", false, {}}, {"x</b>", false, Red}}},
        {"1 < 2 > 0 <i>", {{"1 < 2 > 0 <i>", false, {}}}},
        {"<b></b>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseRichText(c.text), c.runs);
    }
}

TEST(RichText, HexColoursTakeAnOptionalAlpha) {
    // The last two digits are the alpha: hex 80 is 128 of 255.
    EXPECT_EQ(ParseHexColor("#00FF0080"), (Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(ParseHexColor("#FFF"), std::nullopt);
    EXPECT_EQ(ParseHexColor("FF0000"), std::nullopt);
}

TEST(RichText, LabelReparsesOnlyWhenItsTextChanges) {
    Text label;
    label.text = "<b>12</b>:30";
    EXPECT_EQ(label.plainText(), "12:30");
    const TextRun* first = label.runs().data();
    // The same address means the runs were kept and not built again.
    EXPECT_EQ(label.runs().data(), first);
    // Switching richText must also renew the runs, though the text is the same.
    label.richText = false;
    EXPECT_EQ(label.runs().front().text, "<b>12</b>:30");
    label.text = "";
    EXPECT_TRUE(label.runs().empty());
}
