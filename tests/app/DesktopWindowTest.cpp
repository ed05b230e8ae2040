// The window on SDL's offscreen video driver: the canvas follows its shape, pointer events land
// in canvas points, and closing it and the back keys reach the hooks.
#include <gtest/gtest.h>

#include "DemoScene.h"
#include "app/DesktopWindow.h"
#include "app/FrontEndHooks.h"
#include "app/SdlLibraries.h"
#include "engine/FrameStep.h"
#include "engine/core/Scene.h"

namespace {

class DesktopWindowTest : public ::testing::Test {
protected:
    ~DesktopWindowTest() override { app::Hooks() = {}; }

    void Push(SDL_Event event) {
        SDL_PushEvent(&event);
    }
    static SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        return event;
    }

    apptest::FreshEngine engine_;
    app::SdlLibraries libraries_{apptest::OffscreenVideo()};
    app::DesktopWindow window_{{}};
};

TEST_F(DesktopWindowTest, CanvasTakesTheWindowShape) {
    EXPECT_EQ(window_.size().width, 540);
    EXPECT_EQ(engine::Scene::Get().canvasSize(), (engine::Vec2{1080, 1920}));
    SDL_SetWindowSize(window_.sdl(), 600, 800);
    window_.PumpEvents();
    EXPECT_EQ(engine::Scene::Get().canvasSize(), (engine::Vec2{1080, 1440}));
}

TEST_F(DesktopWindowTest, MousePressesLandInCanvasPoints) {
    auto* recorder = apptest::AddBox("Target", {0, 0, 1080, 1920}, engine::Color::White())
                         .gameObject()->AddComponent<apptest::PointerRecorder>();
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 135;
    press.button.y = 480;
    Push(press);
    window_.PumpEvents();
    engine::Step(1.0f / 60);
    ASSERT_EQ(recorder->Kinds(), std::vector<std::string>{"down"});
    EXPECT_EQ(recorder->records[0].position, (engine::Vec2{270, 960}));
}

TEST_F(DesktopWindowTest, BackKeysAndClosingReachTheHooks) {
    int backs = 0, quits = 0, others = 0;
    app::Hooks().onBack = [&] { ++backs; };
    app::Hooks().onQuit = [&] { ++quits; };
    Push(Key(SDLK_ESCAPE));
    Push(Key(SDLK_ESCAPE, 1));  // a held key repeating is not another press
    Push(Key(SDLK_AC_BACK));
    Push(Key(SDLK_a));
    EXPECT_TRUE(window_.PumpEvents([&](const SDL_Event& e) { others += e.type == SDL_KEYDOWN ? 1 : 0; }));
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(others, 2) << "the repeat and the plain key go to the caller";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Push(quit);
    EXPECT_FALSE(window_.PumpEvents());
    EXPECT_EQ(quits, 1) << "the records are saved once";
    EXPECT_FALSE(window_.open());
}

}  // namespace
