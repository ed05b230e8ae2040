// Laying text runs out in a label's box, with a measure of 10 units per character, 20 high.
#include <gtest/gtest.h>

#include "app/TextLayout.h"

namespace {

using app::LayoutText;
using app::PlacedText;
using app::TextBox;
using engine::TextAnchor;
using engine::TextRun;
using engine::Vec2;

const app::MeasureText TenPerCharacter = [](std::string_view text, bool bold) {
    return Vec2{static_cast<float>(text.size()) * (bold ? 12.0f : 10.0f), 20};
};

TextRun Plain(std::string text) { return TextRun{std::move(text), false, std::nullopt}; }

std::vector<PlacedText> Layout(const std::vector<TextRun>& runs, Vec2 box,
                               TextAnchor alignment = TextAnchor::UpperLeft) {
    return LayoutText(runs, TextBox{box, alignment, 20, false}, TenPerCharacter);
}

TEST(TextLayout, WrapsAtSpacesAndBreaksAtNewlines) {
    const auto placed = Layout({Plain("one two three\nfour")}, {85, 100});
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].text, "one two ");
    EXPECT_EQ(placed[1].text, "three");
    EXPECT_EQ(placed[2].text, "four");
    // "one two" fits 70 of 85 units even though its trailing space would not.
    EXPECT_EQ(placed[1].position, (Vec2{0, 20}));
    EXPECT_EQ(placed[2].position, (Vec2{0, 40}));
}

TEST(TextLayout, AWordWiderThanTheBoxKeepsALineOfItsOwn) {
    const auto placed = Layout({Plain("a enormousword b")}, {50, 100});
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[1].text, "enormousword ");
    EXPECT_EQ(placed[1].position.y, 20);
    EXPECT_EQ(placed[2].position.y, 40);
}

TEST(TextLayout, KeepsRunsApartByStyle) {
    const std::vector<TextRun> runs{{"ab ", false, {}}, {"cd", true, {}}, {" ef", false, engine::Color{1, 0, 0, 1}}};
    const auto placed = Layout(runs, {1000, 100});
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_TRUE(placed[1].bold);
    EXPECT_EQ(placed[1].position.x, 30);
    EXPECT_EQ(placed[2].position.x, 30 + 24);
    ASSERT_TRUE(placed[2].color.has_value());
    EXPECT_EQ(placed[2].color->r, 1);
}

TEST(TextLayout, LabelBoldAppliesToEveryRun) {
    const auto placed = LayoutText(std::vector<TextRun>{Plain("abc")},
                                   TextBox{{100, 20}, TextAnchor::UpperLeft, 20, true}, TenPerCharacter);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(placed[0].bold);
    EXPECT_EQ(placed[0].size.x, 36);
}

TEST(TextLayout, AlignsLinesInTheBox) {
    struct Case {
        TextAnchor alignment;
        Vec2 firstLine;
    };
    // Two lines ("abcd", "ef") in a 100 x 100 box: 40 of height in use.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 0}},   {TextAnchor::UpperCenter, {30, 0}},   {TextAnchor::UpperRight, {60, 0}},
        {TextAnchor::MiddleLeft, {0, 30}}, {TextAnchor::MiddleCenter, {30, 30}}, {TextAnchor::LowerRight, {60, 60}},
    };
    for (const auto& c : cases) {
        const auto placed = Layout({Plain("abcd\nef")}, {100, 100}, c.alignment);
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_EQ(placed[0].position, c.firstLine) << static_cast<int>(c.alignment);
        // Each line is aligned on its own: the shorter one moves twice as far for centring.
        EXPECT_EQ(placed[1].position.y, c.firstLine.y + 20);
    }
    EXPECT_EQ(Layout({Plain("abcd\nef")}, {100, 100}, TextAnchor::UpperCenter)[1].position.x, 40);
}

// A text field's line ran out of its box on both sides, wrapped at its spaces, and hid the end
// where the typing goes.
TEST(TextLayout, ABoxThatCutsItsTextSlidesALineTooWideForItToShowItsStartOrEnd) {
    using engine::TextOverflow;
    const struct {
        const char* what;
        std::string text;
        TextOverflow overflow;
        TextAnchor alignment;
        float left;
    } cases[] = {
        // 14 characters, 140 units, in a 100-unit box.
        {"its end, centred", "abcdefg hijklm", TextOverflow::KeepEnd, TextAnchor::MiddleCenter, -40},
        {"its end, from the left", "abcdefg hijklm", TextOverflow::KeepEnd, TextAnchor::UpperLeft, -40},
        {"its start, centred", "abcdefg hijklm", TextOverflow::KeepStart, TextAnchor::MiddleCenter, 0},
        {"its start, from the right", "abcdefg hijklm", TextOverflow::KeepStart, TextAnchor::UpperRight, 0},
        {"a line that fits keeps its alignment", "abcdef", TextOverflow::KeepEnd, TextAnchor::MiddleCenter, 20},
        {"a spilling line is centred across the box", "abcdefghijklmn", TextOverflow::Spill, TextAnchor::MiddleCenter,
         -20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto placed =
            LayoutText(std::vector<TextRun>{Plain(c.text)}, TextBox{{100, 20}, c.alignment, 20, false, c.overflow},
                       TenPerCharacter);
        ASSERT_EQ(placed.size(), 1u) << "one line, never wrapped";
        EXPECT_EQ(placed[0].position.x, c.left);
    }
}

TEST(TextLayout, VisiblePartIsThePieceAcrossTheBox) {
    const struct {
        float left, width;
        app::VisibleSpan part;
    } cases[] = {
        {10, 50, {0, 1}},           // inside
        {-40, 140, {40.0f / 140, 1}},  // out on the left, ending on the right edge
        {60, 80, {0, 0.5f}},        // out on the right
        {-20, 200, {0.1f, 0.6f}},   // out on both sides
        {-80, 50, {1, 1}},          // wholly on the left: nothing
        {120, 50, {0, 0}},          // wholly on the right: nothing
        {0, 0, {0, 0}},             // an empty piece
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " + " << c.width);
        const app::VisibleSpan part = app::VisiblePart(c.left, c.width, 100);
        EXPECT_FLOAT_EQ(part.from, c.part.from);
        EXPECT_FLOAT_EQ(part.to, c.part.to);
    }
}

}  // namespace
