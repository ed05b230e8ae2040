// The safe area a front end hands to the game: what it refuses, the rectangle it leaves, and the
// version that tells a panel to lay itself out again.
#include <cmath>
#include <limits>

#include "SceneFixture.h"
#include "engine/core/Screen.h"

using engine::SafeInsets;

// The fixture's scene reset clears the insets around each test, but the version goes on counting,
// so tests compare it with a value read earlier.
class ScreenTest : public SceneFixture {};

TEST_F(ScreenTest, BadInsetsAreRefusedAndTheOldOnesKept) {
    // SetSafeArea returns something that tests true when it refuses, so false means the insets
    // were taken.
    ASSERT_FALSE(engine::Screen::SetSafeArea({100, 50, 0, 0}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The order is top, bottom, left, right. The last two rows are valid numbers but take too
    // much: 1000 of the 1920 height and 600 of the 1080 width.
    const SafeInsets bad[] = {{-1, 0, 0, 0}, {0, -0.5f, 0, 0}, {0, 0, nan, 0},     {0, 0, 0, infinity},
                              {900, 100, 0, 0}, {0, 0, 300, 300}};
    const unsigned version = engine::Screen::safeAreaVersion();
    for (const SafeInsets& insets : bad) {
        EXPECT_TRUE(engine::Screen::SetSafeArea(insets)) << insets.top << "," << insets.bottom << "," << insets.left
                                                         << "," << insets.right;
        EXPECT_EQ(engine::Screen::safeArea(), (SafeInsets{100, 50, 0, 0}));
    }
    // A refused call must not make panels lay themselves out again.
    EXPECT_EQ(engine::Screen::safeAreaVersion(), version);
}

TEST_F(ScreenTest, SafeRectIsTheCanvasLessTheInsetsAndFollowsTheCanvas) {
    EXPECT_EQ(engine::Screen::SafeRect(), (engine::Rect{0, 0, 1080, 1920}));
    ASSERT_FALSE(engine::Screen::SetSafeArea({130, 100, 20, 40}));
    EXPECT_EQ(engine::Screen::SafeRect(), (engine::Rect{20, 100, 1020, 1690}));
    scene().SetCanvasSize(1080, 2340);
    // The insets stay fixed while the canvas grows: 2340 - 130 - 100 = 2110.
    EXPECT_EQ(engine::Screen::SafeRect(), (engine::Rect{20, 100, 1020, 2110}));
}

TEST_F(ScreenTest, EveryChangeBumpsTheVersionAndTheSceneResetClearsTheInsets) {
    const unsigned before = engine::Screen::safeAreaVersion();
    ASSERT_FALSE(engine::Screen::SetSafeArea({80, 0, 0, 0}));
    EXPECT_EQ(engine::Screen::safeAreaVersion(), before + 1);
    scene().Reset();
    EXPECT_EQ(engine::Screen::safeArea(), SafeInsets{});
    // Clearing insets that were set is a change too, so the reset adds one more.
    EXPECT_EQ(engine::Screen::safeAreaVersion(), before + 2);
}
