// A frame record stands for what a frame shows: records of two frames are equal exactly when the
// frames look the same, and a record replayed draws the very calls that were recorded.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameRecord.h"

namespace engine {
namespace {

// Draws point at these runs through a span, so the vector has to outlive them, which it does at
// namespace scope. The first run leaves its colour unset and the second is bold with a colour of
// its own, so both kinds of run are in play.
const std::vector<TextRun> Score{{"Score ", false, std::nullopt}, {"120", true, Color{1, 0, 0, 1}}};

// Corners go bottom-left, top-left, top-right, bottom-right with y growing downwards: here x runs
// from 10 to 154 and y from 10 to 210, a box of 144 x 200.
ImageDraw Card() {
    ImageDraw draw;
    draw.sprite = "poker_1/CARD_Heart_10";
    draw.color = {1, 1, 1, 1};
    draw.corners = {Vec2{10, 210}, Vec2{10, 10}, Vec2{154, 10}, Vec2{154, 210}};
    return draw;
}

TextDraw Label() {
    TextDraw draw;
    draw.runs = Score;
    draw.color = {1, 1, 1, 1};
    draw.fontSize = 40;
    draw.corners = {Vec2{0, 60}, Vec2{0, 0}, Vec2{300, 0}, Vec2{300, 60}};
    return draw;
}

// Records a frame of a card and a label, each changed as a case asks.
FrameRecord Frame(const std::function<void(ImageDraw&, TextDraw&, Vec2&)>& change = {}) {
    // The draws are built afresh on each call, so a change made for one case can't leak into the
    // next.
    ImageDraw image = Card();
    TextDraw text = Label();
    Vec2 canvas{1080, 1920};
    // The change has to come before BeginFrame, which takes the canvas size. The check is needed
    // because calling an empty std::function throws.
    if (change) change(image, text, canvas);
    FrameRecord record;
    record.BeginFrame(canvas);
    record.DrawImage(image);
    record.DrawText(text);
    record.EndFrame();
    return record;
}

struct Change {
    std::string name;
    std::function<void(ImageDraw&, TextDraw&, Vec2&)> apply;
};

// Each entry changes one thing and leaves the rest as Card and Label set it, so a failing case
// points at the field that equality overlooks. Some steps are small, such as opacity 0.99 against
// 1 or one corner moved by 0.25, so a comparison that rounds would fail here.
const std::vector<Change> Changes = {
    {"Sprite", [](ImageDraw& i, TextDraw&, Vec2&) { i.sprite = "poker_1/CARD_Heart_9"; }},
    {"ImageOpacity", [](ImageDraw& i, TextDraw&, Vec2&) { i.color.a = 0.99f; }},
    {"ImageMovedByAFraction", [](ImageDraw& i, TextDraw&, Vec2&) { i.corners[2].x += 0.25f; }},
    {"SlicePart", [](ImageDraw& i, TextDraw&, Vec2&) { i.uv = {0, 0, 0.5f, 1}; }},
    {"FillAmount", [](ImageDraw& i, TextDraw&, Vec2&) { i.fillAmount = 0.5f; }},
    {"FillMethod", [](ImageDraw& i, TextDraw&, Vec2&) { i.fillMethod = FillMethod::Radial360; }},
    {"FillOrigin", [](ImageDraw& i, TextDraw&, Vec2&) { i.fillOrigin = 2; }},
    {"FillDirection", [](ImageDraw& i, TextDraw&, Vec2&) { i.fillClockwise = false; }},
    {"TextRuns", [](ImageDraw&, TextDraw& t, Vec2&) { t.runs = std::span<const TextRun>(Score).first(1); }},
    {"TextColour", [](ImageDraw&, TextDraw& t, Vec2&) { t.color = {1, 1, 0, 1}; }},
    {"FontSize", [](ImageDraw&, TextDraw& t, Vec2&) { t.fontSize = 41; }},
    {"Bold", [](ImageDraw&, TextDraw& t, Vec2&) { t.bold = true; }},
    {"Alignment", [](ImageDraw&, TextDraw& t, Vec2&) { t.alignment = TextAnchor::MiddleCenter; }},
    {"Overflow", [](ImageDraw&, TextDraw& t, Vec2&) { t.overflow = TextOverflow::KeepEnd; }},
    {"TextMoved", [](ImageDraw&, TextDraw& t, Vec2&) { t.corners[0].y += 1; }},
    {"CanvasSize", [](ImageDraw&, TextDraw&, Vec2& c) { c.y = 2340; }},
};

class FrameRecordChange : public ::testing::TestWithParam<Change> {};

TEST_P(FrameRecordChange, MakesTheFramesDiffer) {
    EXPECT_FALSE(Frame() == Frame(GetParam().apply));
}

// The entry's name becomes part of the test's name, so GoogleTest needs it to be unique and made
// of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(EveryField, FrameRecordChange, ::testing::ValuesIn(Changes),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(FrameRecord, TheSameFrameTwiceIsEqualThoughItsTextsAreCopiesElsewhere) {
    // The second frame's names and runs live in other strings than the first's.
    const std::string sprite = "poker_1/CARD_Heart_10";
    // The copy has its own storage, so comparing addresses would call the frames different; only a
    // comparison of contents passes.
    const std::vector<TextRun> runs = Score;
    EXPECT_TRUE(Frame() == Frame([&](ImageDraw& i, TextDraw& t, Vec2&) {
        i.sprite = sprite;
        t.runs = runs;
    }));
}

TEST(FrameRecord, OtherPicturesBehindTheSameNamesMakeTheFramesDiffer) {
    FrameRecord first = Frame(), second = Frame();
    // The two records hold identical calls, so the generation number alone has to make them
    // unequal.
    first.SetPictureGeneration(1);
    second.SetPictureGeneration(2);
    EXPECT_FALSE(first == second);
}

TEST(FrameRecord, ARecordedCallOrderMatters) {
    FrameRecord cardFirst, labelFirst;
    for (FrameRecord* record : {&cardFirst, &labelFirst}) record->BeginFrame({1080, 1920});
    cardFirst.DrawImage(Card());
    cardFirst.DrawText(Label());
    labelFirst.DrawText(Label());
    labelFirst.DrawImage(Card());
    EXPECT_FALSE(cardFirst == labelFirst);
}

TEST(FrameRecord, BeginningAFrameForgetsTheLast) {
    FrameRecord record = Frame();
    // The record already holds a card and a label, and both must be gone for it to match one that
    // was begun but never drawn into.
    record.BeginFrame({1080, 1920});
    record.EndFrame();
    FrameRecord empty;
    empty.BeginFrame({1080, 1920});
    EXPECT_TRUE(record == empty);
}

TEST(FrameRecord, ReplayDrawsTheRecordedCallsAfterTheirSourcesAreGone) {
    FrameRecord record;
    {
        std::string sprite = "poker_1/CARD_Spade_1";
        std::vector<TextRun> runs{{"Moves 7", false, std::nullopt}};
        ImageDraw image = Card();
        image.sprite = sprite;
        TextDraw text = Label();
        text.runs = runs;
        record.BeginFrame({1080, 1920});
        record.DrawImage(image);
        record.DrawText(text);
        record.EndFrame();
        // Writing the same number of characters changes the string in place, so a record that kept
        // only a view would now read a row of x. The block's end then frees both sources before
        // the replay.
        sprite.assign(sprite.size(), 'x');
        runs[0].text = "overwritten";
    }
    FrameRecord replayed;
    // A record can itself be the target of a replay, which turns the check into a plain
    // comparison. Nothing calls BeginFrame on the target, so the replay has to pass on the canvas
    // size as well.
    record.Replay(replayed);
    FrameRecord expected = Frame([](ImageDraw& i, TextDraw& t, Vec2&) {
        // Static because the lambda returns before Frame records the label; a local vector would
        // leave the span dangling.
        static const std::vector<TextRun> moves{{"Moves 7", false, std::nullopt}};
        i.sprite = "poker_1/CARD_Spade_1";
        t.runs = moves;
    });
    EXPECT_TRUE(replayed == expected);
}

}  // namespace
}  // namespace engine
