/*
 * Follows a cutout from the platform's answer to the offsets of the panels. SetUp installs a
 * bridge that only stores the callback, Panel puts a SafeArea component on a new object, Frame
 * lets it update and so ask the bridge, and Answer delivers the cutout when the test chooses. The
 * answer is kept at class level in NotchScreenCallback, which is why SafeAreaOn and HasNotch are
 * read without an object. A panel therefore needs a Frame before the first Answer. Cutouts are
 * given in device pixels, while panel insets are checked in canvas units.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/io/Clock.h"
#include "platform/AnroidNotchScreen.h"
#include "platform/NotchBridge.h"
#include "platform/NotchScreenCallback.h"
#include "platform/SafeArea.h"
#include "platform/ScreenAdaptor.h"
#include "support/LogCapture.h"

using engine::Rect;
using engine::Scene;
using engine::Vec2;

namespace {

// Keeps the callback and answers when the test says, as a phone answers some frames later.
class LaterNotchAnswer final : public NotchBridge {
public:
    void SafeArea(std::shared_ptr<NotchScreenCallback> callback) override {
        ++queries;
        pending = std::move(callback);
    }
    // Needs an earlier query, because pending is empty until SafeArea has been called. The
    // callback stays stored afterwards.
    void Answer(bool hasNotch, NotchScreen screen) const { pending->onResult(hasNotch, screen); }

    int queries = 0;
    std::shared_ptr<NotchScreenCallback> pending;
};

class SafeAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Get().Reset();
        Scene::Get().SetCanvasSize(1080, 1920);
        auto owned = std::make_unique<LaterNotchAnswer>();
        // Taken before the move, since the unique_ptr is empty afterwards. This is a borrowed
        // pointer: the bridge belongs to NotchBridge until TearDown replaces it.
        bridge = owned.get();
        NotchBridge::Set(std::move(owned));
    }
    void TearDown() override {
        NotchBridge::Set(nullptr);
        Scene::Get().Reset();
    }
    static engine::RectTransform* Panel(const std::string& name) {
        engine::GameObject* object = Scene::Get().Create(name);
        object->AddComponent<SafeArea>();
        return object->transform();
    }
    static void Frame() { Scene::Get().UpdateComponents(0.02f); }

    LaterNotchAnswer* bridge = nullptr;
};

// How far a panel is drawn in from each side, positive when it shrinks.
struct Insets {
    float left, bottom, right, top;
};
void ExpectInsets(const engine::RectTransform* panel, Insets expected) {
    EXPECT_FLOAT_EQ(panel->offsetMin().x, expected.left);
    EXPECT_FLOAT_EQ(panel->offsetMin().y, expected.bottom);
    // offsetMax is negative when the panel is drawn in from the right or top, so the sign is
    // turned: a top inset of 80 is stored as -80.
    EXPECT_FLOAT_EQ(-panel->offsetMax().x, expected.right);
    EXPECT_FLOAT_EQ(-panel->offsetMax().y, expected.top);
}

}  // namespace

TEST_F(SafeAreaTest, SafeRectangleDependsOnWhichEdgesTheCutoutTouches) {
    struct Case {
        const char* what;
        NotchScreen cutout;
        Rect safe;
    };
    // The cutout lists left, right, top and bottom; the rectangle is x, y, width and height, with
    // y counted from the top. In these rows a nonzero left times right moves the area down to the
    // cutout's bottom, and a nonzero top times bottom moves it right to the cutout's right edge.
    // For the top centre, 400 * 680 is nonzero and 0 * 90 is zero, so only y changes: 90, with
    // 1920 - 90 = 1830 left.
    const Case cases[] = {
        {"top centre: moved down past its bottom edge", {400, 680, 0, 90}, {0, 90, 1080, 1830}},
        {"left edge: moved right past its right edge", {0, 70, 800, 950}, {70, 0, 1010, 1920}},
        {"top-left corner: both products zero, nothing moves", {0, 120, 0, 80}, {0, 0, 1080, 1920}},
        {"away from every edge: moved both ways", {30, 130, 20, 100}, {130, 100, 950, 1820}},
    };
    for (const Case& c : cases) {
        NotchScreenCallback callback;
        callback.onResult(true, c.cutout);
        EXPECT_EQ(NotchScreenCallback::SafeAreaOn({1080, 1920}), c.safe) << c.what;
    }
}

TEST_F(SafeAreaTest, SizesRoundHalvesToTheEvenNeighbour) {
    NotchScreenCallback callback;
    callback.onResult(true, {400, 680, 0, 90});
    // Here 1090.5 - 90 leaves 1000.5, which goes to the even 1000; below, 1001.5 goes to the even
    // 1002. These halves are exact in a float, so no representation error decides the result.
    EXPECT_EQ(NotchScreenCallback::SafeAreaOn({1000.5f, 1090.5f}), (Rect{0, 90, 1000, 1000}));
    EXPECT_EQ(NotchScreenCallback::SafeAreaOn({1001.5f, 1091.5f}), (Rect{0, 90, 1002, 1002}));
}

TEST_F(SafeAreaTest, WithoutANotchPanelsKeepThePlatformSafeArea) {
    ASSERT_EQ(engine::Screen::SetSafeArea({80, 40, 0, 0}), std::nullopt);
    engine::RectTransform* panel = Panel("TopBannerSafeArea");
    Frame();
    // The cutout sent along with false must be ignored. Had it been used, the top inset would be
    // 90 and the bottom inset 0.
    bridge->Answer(false, {400, 680, 0, 90});
    EXPECT_FALSE(NotchScreenCallback::HasNotch);
    EXPECT_EQ(AnroidNotchScreen::SafeArea(), AnroidNotchScreen::PlatformSafeArea());
    ExpectInsets(panel, {0, 40, 0, 80});
}

TEST_F(SafeAreaTest, ALaterNotchAnswerCorrectsEveryPanelAndIsAskedForOnce) {
    ASSERT_EQ(engine::Screen::SetSafeArea({80, 40, 0, 0}), std::nullopt);
    engine::RectTransform* top = Panel("Top");
    engine::RectTransform* bottom = Panel("Bottom");
    Frame();
    ExpectInsets(top, {0, 40, 0, 80});
    EXPECT_EQ(bridge->queries, 1);

    // The cutout replaces the platform margins instead of adding to them: the top goes from 80 to
    // 120 and the bottom from 40 to 0. No Frame follows, so the answer itself must update the
    // panels.
    bridge->Answer(true, {400, 680, 0, 120});
    EXPECT_TRUE(NotchScreenCallback::HasNotch);
    ExpectInsets(top, {0, 0, 0, 120});
    ExpectInsets(bottom, {0, 0, 0, 120});

    // A panel made after the answer starts from it.
    engine::RectTransform* late = Panel("Late");
    Frame();
    ExpectInsets(late, {0, 0, 0, 120});
    EXPECT_EQ(bridge->queries, 1);
}

// The insets of a cutout on the left edge once went to the right edge, covering the cards there
// and leaving the cutout over the panel.
TEST_F(SafeAreaTest, ALeftCutoutInsetsTheLeftEdge) {
    engine::RectTransform* panel = Panel("Panel");
    Frame();
    bridge->Answer(true, {0, 70, 800, 950});
    ExpectInsets(panel, {70, 0, 0, 0});
}

TEST_F(SafeAreaTest, DevicePixelsAreScaledToCanvasUnits) {
    engine::Screen::SetPixelSize(540, 960);
    engine::RectTransform* panel = Panel("Panel");
    Frame();
    // The screen is half the canvas in both directions, so a cutout 45 pixels deep becomes an
    // inset of 90 units.
    bridge->Answer(true, {200, 340, 0, 45});
    ExpectInsets(panel, {0, 0, 0, 90});
    ASSERT_EQ(engine::Screen::SetSafeArea({0, 60, 0, 0}), std::nullopt);
    // The margin was given in canvas units and the result is in pixels: 60 units are 30 pixels,
    // and 960 - 30 = 930. A bottom margin leaves y at 0.
    EXPECT_EQ(AnroidNotchScreen::PlatformSafeArea(), (Rect{0, 0, 540, 930}));
}

TEST_F(SafeAreaTest, ScreenAdaptorFixesTheFrameRateAndSaysSo) {
    const LogCapture log;
    // Cleared first, so that the value checked below can only come from the component. No Frame
    // runs, so adding it must be enough.
    engine::Clock::Get().targetFrameRate = 0;
    Scene::Get().Create("Screen")->AddComponent<ScreenAdaptor>();
    EXPECT_EQ(engine::Clock::Get().targetFrameRate, ScreenAdaptor::FrameRate);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"ScreenAdaptor"});
}
