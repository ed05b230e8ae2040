// The window on SDL's offscreen video driver: the canvas follows its shape, pointer events land
// in canvas points, and closing it and the back keys reach the hooks.
#include <gtest/gtest.h>

#include "DemoScene.h"
#include "app/DesktopWindow.h"
#include "app/FrontEndHooks.h"
#include "app/SdlLibraries.h"
#include "engine/FrameStep.h"
#include "engine/core/Keys.h"
#include "engine/core/Scene.h"
#include "engine/core/TextField.h"

namespace {

// Every key press the game hears, by name.
class KeyRecorder : public engine::Component, public engine::IKeyHandler {
public:
    std::vector<std::string> names;
    void OnKey(const engine::KeyPress& press) override { names.push_back(engine::KeyName(press)); }
};

class DesktopWindowTest : public ::testing::Test {
protected:
    ~DesktopWindowTest() override { app::Hooks() = {}; }

    void Push(SDL_Event event) {
        SDL_PushEvent(&event);
    }
    static SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        event.key.repeat = repeat;
        return event;
    }
    std::vector<std::string> KeysHeard(const std::vector<SDL_Event>& events) {
        auto* recorder = engine::Scene::Get().Create("Keys")->AddComponent<KeyRecorder>();
        for (const SDL_Event& event : events) Push(event);
        window_.PumpEvents();
        engine::Step(1.0f / 60);
        return recorder->names;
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

TEST_F(DesktopWindowTest, PlayKeysReachTheGameWithTheirModifiers) {
    const std::vector<std::string> heard =
        KeysHeard({Key(SDLK_LEFT), Key(SDLK_RETURN), Key(SDLK_KP_ENTER), Key(SDLK_z, 0, KMOD_LCTRL),
                   Key(SDLK_TAB, 0, KMOD_RSHIFT), Key(SDLK_d), Key(SDLK_F5), Key(SDLK_ESCAPE)});
    // Escape stays the back control alone, and a key the game does not play by is not heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"Left", "Enter", "Enter", "Ctrl+Z", "Shift+Tab", "D"}));
}

TEST_F(DesktopWindowTest, LettersTypedIntoAFieldAreNotPlay) {
    auto* field = engine::Scene::Get().Create("Field")->AddComponent<engine::TextField>();
    field->Focus();
    // "d" would draw a card and the space pick one up while the player types a deal code.
    EXPECT_EQ(KeysHeard({Key(SDLK_d), Key(SDLK_SPACE), Key(SDLK_TAB), Key(SDLK_RETURN)}),
              (std::vector<std::string>{"Tab", "Enter"}));
}

}  // namespace
