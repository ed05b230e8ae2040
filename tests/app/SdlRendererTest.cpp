// The SDL renderer back end draws the demo scene offscreen; pixels are checked where each kind of
// image must (and must not) have landed.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "DemoScene.h"
#include "app/Screenshot.h"
#include "app/SdlLibraries.h"
#include "app/SdlRenderer.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"

namespace {

using apptest::AddBox;
using engine::Color;
using engine::Rect;

// Engine colours with parts from 0 to 1, used to build the scene. The SDL colours further down,
// from 0 to 255, are what is expected in the pixels.
constexpr Color Red{1, 0, 0, 1};
constexpr Color White{1, 1, 1, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Cyan{0, 1, 1, 1};

// Builds the demo scene: every probe below refers to one of these objects.
void BuildDemoScene() {
    AddBox("Red", {40, 40, 200, 200}, Red);

    // The sprite has one colour a quarter: blue and yellow above, magenta and cyan below. Any
    // flip, turn or wrong crop therefore shows in the probes.
    AddBox("Quad", {300, 40, 320, 320}, White).sprite = "quad";

    // Half of a vertical fill leaves the lower part, y from 560 to 720. The sprite is named by a
    // path here and must give the same picture as plain "quad".
    auto& half = AddBox("QuadBottomHalf", {300, 400, 320, 320}, White);
    half.sprite = "demo/quad";
    half.fillMethod = engine::FillMethod::Vertical;
    half.SetFillAmount(0.5f);

    auto& turnedQuad = AddBox("QuadTurned", {700, 600, 300, 300}, White);
    turnedQuad.sprite = "quad";
    // Placed again with the pivot in the middle, so the turn is about the centre (850, 750) and
    // the box stays on the same square. Positive 90 degrees turns it counter-clockwise: the top
    // left quarter ends at the bottom left.
    apptest::Place(*turnedQuad.gameObject(), {700, 600, 300, 300}, {0.5f, 0.5f});
    turnedQuad.transform()->SetLocalEulerAngles({0, 0, 90});

    auto& bar = AddBox("Bar", {0, 680, 400, 40}, White);
    // The centre is (200, 700), so the 400 x 40 bar stands between x 180 and 220 and y 500 and 900
    // once turned.
    apptest::Place(*bar.gameObject(), {0, 680, 400, 40}, {0.5f, 0.5f});
    bar.transform()->SetLocalEulerAngles({0, 0, 90});

    auto& left = AddBox("LeftHalf", {700, 40, 200, 200}, Green);
    left.fillMethod = engine::FillMethod::Horizontal;
    left.SetFillAmount(0.5f);

    auto& pie = AddBox("Pie", {700, 300, 200, 200}, Cyan);
    pie.fillMethod = engine::FillMethod::Radial360;
    // Origin 0 starts the pie at the bottom. A quarter going clockwise from there covers the
    // bottom left, x from 700 to 800 and y from 400 to 500.
    pie.fillOrigin = 0;
    pie.fillClockwise = true;
    pie.SetFillAmount(0.25f);

    auto& faded = AddBox("Faded", {40, 1300, 200, 200}, Red);
    // The opacity comes from the group and not from the box's own colour. Over the black
    // background it turns a red of 255 into about 128.
    faded.gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;

    // Each corner part shows only its own quarter of the sprite.
    auto& sliced = AddBox("Sliced", {300, 1300, 260, 220}, White);
    sliced.sprite = "quad";
    sliced.sliced = true;
    // Corners are 60 units on the canvas and take half of the sprite each way, so the top left
    // corner covers x from 300 to 360 and y from 1300 to 1360 and must be all blue.
    sliced.sliceCorner = 60;
    sliced.sliceSpriteCorner = 0.5f;

    auto* label = engine::Scene::Get().Create("Label");
    apptest::Place(*label, {40, 1000, 1000, 200});
    auto* text = label->AddComponent<engine::Text>();
    // The tags must not be drawn: "HI" is bold in the label's white, and "RED" has a colour of its
    // own.
    text->text = "<b>HI</b> <color=#FF0000>RED</color>";
    text->fontSize = 120;
    text->color = White;

    auto* turned = engine::Scene::Get().Create("TurnedLabel");
    apptest::Place(*turned, {600, 1600, 400, 100}, {0.5f, 0.5f});
    turned->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* turnedText = turned->AddComponent<engine::Text>();
    // No colour is set, so the label keeps its default, which the test expects to be white.
    turnedText->text = "TURNED";
    turnedText->fontSize = 60;
    turnedText->alignment = engine::TextAnchor::MiddleCenter;

    // Red, white and green thirds, each wider than the box they are cut to.
    for (const auto& [name, top, overflow] : {std::tuple{"KeepEnd", 1560, engine::TextOverflow::KeepEnd},
                                              std::tuple{"KeepStart", 1700, engine::TextOverflow::KeepStart}}) {
        auto* cut = engine::Scene::Get().Create(name);
        apptest::Place(*cut, {100, static_cast<float>(top), 300, 80});
        auto* cutText = cut->AddComponent<engine::Text>();
        cutText->text = "<color=#FF0000>MMMMMMM</color> MMMMMMM <color=#00FF00>MMMMMMM</color>";
        cutText->fontSize = 60;
        cutText->color = White;
        // Centred text that is too long would stick out on both sides alike. The overflow mode has
        // to win over the alignment and hold the text at the side it keeps.
        cutText->alignment = engine::TextAnchor::MiddleCenter;
        cutText->overflow = overflow;
    }
}

class SdlRendererTest : public ::testing::Test {
protected:
    // The work is done in SetUp() and not in a constructor because ASSERT_TRUE needs a void
    // function, and a fatal failure here keeps the test body from running without pixels.
    void SetUp() override {
        BuildDemoScene();
        app::SdlRenderer renderer(target_.renderer());
        engine::Scene::Get().Draw(renderer);
        std::string error;
        // The picture is copied out once for each test; the checks then read this copy and not the
        // target.
        pixels_ = app::ReadPixels(target_.renderer(), error);
        ASSERT_TRUE(pixels_) << error;
        // Kept beside the build for anyone who wants to look at the result.
        (void)app::SavePng(target_.renderer(), std::string(SOLITAIRE_BINARY_DIR) + "/app_demo_scene.png");
    }

    [[nodiscard]] SDL_Color At(int x, int y) const { return app::PixelAt(*pixels_, x, y).value_or(SDL_Color{}); }
    // The start values lie beyond the picture, so the first match replaces them all. With a count
    // of 0 they keep their odd values, so a caller who needs the extent to mean something checks
    // the count first.
    struct Found {
        int count = 0;
        int minX = 1 << 20, maxX = -1;
        int minY = 1 << 20, maxY = -1;
    };
    // The pixels of the region whose colour is near the given one: how many, and how far they reach.
    [[nodiscard]] Found Extent(const SDL_Rect& region, SDL_Color color) const {
        Found found;
        // The right and lower edges of the region are left out: y 1000 with height 200 reads rows
        // 1000 to 1199.
        for (int y = region.y; y < region.y + region.h; ++y) {
            for (int x = region.x; x < region.x + region.w; ++x) {
                if (!Near(At(x, y), color)) continue;
                ++found.count;
                found.minX = std::min(found.minX, x);
                found.maxX = std::max(found.maxX, x);
                found.minY = std::min(found.minY, y);
                found.maxY = std::max(found.maxY, y);
            }
        }
        return found;
    }
    // Alpha is not compared. The channels widen to int before the subtraction, so a negative
    // difference is fine. Each may be off by 24, which lets a halved red of 127 match 128 but
    // turns away the blended edges of letters.
    static bool Near(SDL_Color a, SDL_Color b, int tolerance = 24) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    apptest::FreshEngine engine_;
    // Declared before the target and the pixels, so those are freed while SDL is still running.
    app::SdlLibraries libraries_{{}};
    apptest::DemoAtlas atlas_;
    app::OffscreenTarget target_{1080, 1920};
    app::SurfacePtr pixels_;
};

struct Probe {
    const char* what;
    int x, y;
    SDL_Color expected;
};

constexpr SDL_Color Black{0, 0, 0, 255};
constexpr SDL_Color RedPixel{255, 0, 0, 255};
constexpr SDL_Color Blue{0, 0, 255, 255};
constexpr SDL_Color Yellow{255, 255, 0, 255};
constexpr SDL_Color Magenta{255, 0, 255, 255};
constexpr SDL_Color CyanPixel{0, 255, 255, 255};
constexpr SDL_Color GreenPixel{0, 255, 0, 255};
constexpr SDL_Color WhitePixel{255, 255, 255, 255};

// The points lie well inside their areas, away from blended edges. "Clipped not squeezed" works
// like this: the visible half starts at y 560, and a whole sprite squeezed into it would be blue
// at y 580, where clipping leaves magenta.
const Probe Probes[] = {
    {"solid box inside", 140, 140, RedPixel},
    {"solid box outside", 260, 140, Black},
    {"sprite top left quarter", 380, 120, Blue},
    {"sprite top right quarter", 540, 120, Yellow},
    {"sprite bottom left quarter", 380, 280, Magenta},
    {"sprite bottom right quarter", 540, 280, CyanPixel},
    {"vertical fill keeps the bottom half, clipped not squeezed", 380, 580, Magenta},
    {"vertical fill keeps the bottom half, right side", 540, 680, CyanPixel},
    {"vertical fill drops the top half", 380, 480, Black},
    {"quarter-turned sprite: top left went to bottom left", 775, 825, Blue},
    {"quarter-turned sprite: top right went to top left", 775, 675, Yellow},
    {"quarter-turned sprite: bottom right went to top right", 925, 675, CyanPixel},
    {"quarter-turned sprite: bottom left went to bottom right", 925, 825, Magenta},
    {"rotated bar reaches up", 200, 540, WhitePixel},
    {"rotated bar reaches down", 200, 860, WhitePixel},
    {"rotated bar left its unrotated place", 40, 700, Black},
    {"horizontal fill keeps the left half", 750, 140, GreenPixel},
    {"horizontal fill drops the right half", 850, 140, Black},
    {"radial quarter clockwise from the bottom covers bottom left", 750, 450, CyanPixel},
    {"radial quarter leaves bottom right", 850, 450, Black},
    {"radial quarter leaves top left", 750, 350, Black},
    {"group opacity halves the colour", 140, 1400, SDL_Color{128, 0, 0, 255}},
    {"sliced: top left corner shows only the top left quarter", 350, 1350, Blue},
    {"sliced: top right corner shows only the top right quarter", 510, 1350, Yellow},
    {"sliced: bottom left corner shows only the bottom left quarter", 350, 1470, Magenta},
};

TEST_F(SdlRendererTest, DrawsEachImageWhereItBelongs) {
    for (const auto& probe : Probes) {
        const SDL_Color got = At(probe.x, probe.y);
        // EXPECT and not ASSERT, so one run lists each wrong probe. The channels are cast to int
        // because a byte would be printed as a character.
        EXPECT_TRUE(Near(got, probe.expected)) << probe.what << " at (" << probe.x << ", " << probe.y << "): got "
                                               << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
}

TEST_F(SdlRendererTest, DrawsTextWithBoldAndColourRuns) {
    // "HI" in the label's white, then "RED" in its own red, left aligned in the label's box.
    const SDL_Rect box{40, 1000, 1000, 200};
    // Blended edge pixels fall outside the tolerance, so the counts cover the solid insides of the
    // letters. More than 200 of them rules out a few stray pixels.
    const auto white = Extent(box, WhitePixel);
    const auto red = Extent(box, RedPixel);
    ASSERT_GT(white.count, 200) << "the white run is missing";
    ASSERT_GT(red.count, 200) << "the red run is missing";
    EXPECT_LT(white.maxX, red.minX) << "the runs are out of order or overlap";
    EXPECT_LT(white.minX, 60) << "the text does not start at the left of its box";
    // This strip begins right under the box and ends at y 1300, where the next boxes of the scene
    // start.
    EXPECT_EQ(Extent({40, 1200, 1000, 100}, WhitePixel).count, 0) << "text spilled below its box";
}

TEST_F(SdlRendererTest, TextTurnsWithItsLabel) {
    // The 400 x 100 label turned a quarter about its centre (800, 1650) stands 100 wide, 400 high.
    const auto turned = Extent({650, 1400, 300, 500}, WhitePixel);
    ASSERT_GT(turned.count, 200);
    // Unturned, the word would be wider than it is high. Turned, its height must be more than
    // twice its width.
    EXPECT_GT(turned.maxY - turned.minY, 2 * (turned.maxX - turned.minX)) << "the text is not upright in its label";
    EXPECT_GE(turned.minX, 750);
    EXPECT_LE(turned.maxX, 850);
    EXPECT_NEAR((turned.minY + turned.maxY) / 2.0, 1650, 15) << "centred in the label";
}

// A deal code longer than its field ran out of the box on both sides and over the button beside it.
TEST_F(SdlRendererTest, ACutLabelDrawsNothingBeyondItsSidesAndShowsItsStartOrEnd) {
    const struct {
        const char* what;
        int top;
        SDL_Color shown, hidden;
        bool atTheRight;  // where the shown third touches the box
    } cases[] = {{"its end", 1560, GreenPixel, RedPixel, true}, {"its start", 1700, RedPixel, GreenPixel, false}};
    // The rows cover y from 1520 to 1680 and from 1660 to 1820. The sliced box ends at 1520, and
    // neither row reaches the other label's box, so the colours found come from the label under
    // test.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Up to the turned label on the right, and a line above and below the 300 x 80 box.
        const SDL_Rect row{0, c.top - 40, 700, 160};
        const auto shown = Extent(row, c.shown);
        ASSERT_GT(shown.count, 200);
        EXPECT_EQ(Extent(row, c.hidden).count, 0);
        // White is the middle third, which can be partly in view beside the shown one. Were none
        // of it drawn, the start values of Found would still meet these four bounds.
        for (const SDL_Color colour : {c.shown, WhitePixel}) {
            const auto drawn = Extent(row, colour);
            EXPECT_GE(drawn.minX, 100) << "text beyond the box's left side";
            EXPECT_LE(drawn.maxX, 400) << "text beyond the box's right side";
            EXPECT_GE(drawn.minY, c.top - 10) << "one line: nothing wrapped above";
            EXPECT_LE(drawn.maxY, c.top + 90) << "one line: nothing wrapped below";
        }
        // Cut, not shrunk: the shown third's letters reach the side they are cut at.
        if (c.atTheRight) {
            // The box runs from x 100 to 400. Ten pixels of slack allow for the space around a
            // letter, while text shrunk to fit would show the hidden third as well and fail above.
            EXPECT_GE(shown.maxX, 390);
        } else {
            EXPECT_LE(shown.minX, 110);
        }
    }
}

TEST_F(SdlRendererTest, BoldTextIsWiderThanRegular) {
    // A renderer of its own, used just for measuring; nothing is drawn and the fixture's pixels
    // stay as they are. Equal widths would mean that the bold flag has no effect on the layout.
    app::SdlRenderer renderer(target_.renderer());
    EXPECT_GT(renderer.texts().Measure("HI", true, 60).x, renderer.texts().Measure("HI", false, 60).x);
}

}  // namespace
