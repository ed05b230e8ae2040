// Mouse and touch events become pointer events at the right canvas points with the right ids.
#include <gtest/gtest.h>

#include "DemoScene.h"
#include "app/CanvasMapping.h"
#include "app/PointerEvents.h"
#include "engine/FrameStep.h"

namespace {

using apptest::PointerRecorder;
using engine::Vec2;

TEST(CanvasMapping, WindowPointsScaleToTheCanvas) {
    struct Case {
        app::WindowSize window;
        Vec2 canvas, point, expected;
    };
    // Each axis scales by canvas over window: 600 x 800 onto 1080 x 1440 is a factor of 1.8, so
    // (300, 200) becomes (540, 360). The last case is a window of no size, which must give the
    // origin and not a division by zero.
    const Case cases[] = {
        {{540, 960}, {1080, 1920}, {270, 480}, {540, 960}},   {{540, 960}, {1080, 1920}, {0, 0}, {0, 0}},
        {{540, 960}, {1080, 1920}, {540, 960}, {1080, 1920}}, {{600, 800}, {1080, 1440}, {300, 200}, {540, 360}},
        {{1080, 1920}, {1080, 1920}, {12.5f, 7}, {12.5f, 7}}, {{0, 0}, {1080, 1920}, {10, 10}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::WindowToCanvas(c.point, c.window, c.canvas), c.expected)
            << c.window.width << " x " << c.window.height << " at " << c.point.x << ", " << c.point.y;
    // SDL gives finger positions as fractions of the window, so the window size is not needed:
    // 0.25 x 1080 = 270 and 0.5 x 1440 = 720.
    EXPECT_EQ(app::TouchToCanvas({0.25f, 0.5f}, {1080, 1440}), (Vec2{270, 720}));
}

// The event starts zeroed, so fields not set here have a fixed value. Passing SDL_TOUCH_MOUSEID as
// which makes it a mouse event that SDL derived from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Coordinates are fractions from 0 to 1, unlike the mouse helpers' pixels. The default touch
// device is an ordinary one; SDL_MOUSE_TOUCHID would mark a finger that SDL derived from the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class PointerEventsTest : public ::testing::Test {
protected:
    PointerEventsTest() {
        // The box covers the whole canvas, so a press anywhere in the window reaches the recorder.
        // The game object holds the component; recorder_ just points at it.
        auto& box = apptest::AddBox("Target", {0, 0, 1080, 1920}, engine::Color::White());
        recorder_ = box.gameObject()->AddComponent<PointerRecorder>();
    }

    // Feeds the events as a 540 x 960 window would and runs a frame after each.
    void Feed(std::initializer_list<SDL_Event> events) {
        for (const auto& event : events) {
            pointers_.Handle(event, {540, 960}, {1080, 1920});
            // One frame per event keeps a press, a move and a release from falling into the same
            // frame, so the recorded order follows the order fed in.
            engine::Step(1.0f / 60);
        }
    }

    apptest::FreshEngine engine_;
    app::PointerEvents pointers_;
    PointerRecorder* recorder_ = nullptr;
};

TEST_F(PointerEventsTest, MouseClickAndDragArriveInCanvasPoints) {
    // The first motion has no button down and leaves no record. Window points double on the way to
    // the canvas: the press at (100, 200) arrives at (200, 400), and the move of 50 pixels becomes
    // 100 units, enough to begin a drag. Press and release hit the same box, so a click comes as
    // well, before the end of the drag.
    Feed({MouseMotion(10, 10), MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), MouseMotion(150, 200),
          MouseButton(SDL_MOUSEBUTTONUP, 150, 200)});
    EXPECT_EQ(recorder_->Kinds(), (std::vector<std::string>{"down", "begin-drag", "drag", "up", "click", "end-drag"}));
    EXPECT_EQ(recorder_->records.front().position, (Vec2{200, 400}));
    EXPECT_EQ(recorder_->records.back().position, (Vec2{300, 400}));
    // Id 0 is the mouse's; fingers count from 1.
    EXPECT_EQ(recorder_->records.front().pointerId, 0);
}

TEST_F(PointerEventsTest, IgnoresWhatIsNotALeftPressOfTheRealMouse) {
    // The third event is a left release without a press. The last two are SDL's own copies of a
    // touch as a mouse and of a mouse as a touch; taking them too would report one press twice.
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_RIGHT),
          MouseButton(SDL_MOUSEBUTTONUP, 100, 200, SDL_BUTTON_RIGHT), MouseButton(SDL_MOUSEBUTTONUP, 100, 200),
          MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
    EXPECT_TRUE(recorder_->records.empty());
}

TEST_F(PointerEventsTest, FingersGetTheLowestFreeIds) {
    // Finger 501 gets id 1 and 502 gets id 2. Lifting 501 frees id 1, which 503 then takes
    // although 502 is still down, so the releases end with 2 and then 1.
    Feed({Finger(SDL_FINGERDOWN, 501, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 502, 0.75f, 0.5f),
          Finger(SDL_FINGERUP, 501, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 503, 0.5f, 0.25f),
          Finger(SDL_FINGERUP, 502, 0.75f, 0.5f), Finger(SDL_FINGERUP, 503, 0.5f, 0.25f)});
    std::vector<std::pair<std::string, int>> seen;
    // Clicks and other kinds are left out, as the ids at press and release show the whole
    // assignment.
    for (const auto& record : recorder_->records)
        if (record.kind == "down" || record.kind == "up") seen.emplace_back(record.kind, record.pointerId);
    const std::vector<std::pair<std::string, int>> expected{{"down", 1}, {"down", 2}, {"up", 1},
                                                            {"down", 1}, {"up", 2},   {"up", 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(recorder_->records.front().position, (Vec2{270, 960}));
}

TEST_F(PointerEventsTest, OtherEventsAreNotPointerEvents) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // The result tells whether the event was a pointer event; a motion counts even with no button
    // held.
    EXPECT_FALSE(pointers_.Handle(key, {540, 960}, {1080, 1920}));
    EXPECT_TRUE(pointers_.Handle(MouseMotion(1, 1), {540, 960}, {1080, 1920}));
}

}  // namespace
