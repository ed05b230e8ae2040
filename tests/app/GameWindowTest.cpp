// The game's window loop on SDL's offscreen video driver: the game is built once the window
// exists, frames step on the real clock at the asked rate, and the last frame can be kept.
#include <sstream>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "DemoScene.h"
#include "app/FrontEnds.h"
#include "app/Screenshot.h"
#include "engine/core/Scene.h"
#include "engine/io/Clock.h"

namespace {

// Closes the window after a few frames, noting the frame times it was given.
class CloseAfterFrames : public engine::Component {
public:
    std::vector<float>* frameTimes = nullptr;
    void Update(float dt) override {
        frameTimes->push_back(dt);
        if (frameTimes->size() == 4) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
};

TEST(GameWindow, StepsTheGameOnTheRealClockUntilClosed) {
    apptest::FreshEngine engine;
    engine::TempFolder folder("app-window");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    app::AppOptions options;
    options.screenshot = folder.path() / "last.png";
    std::vector<float> frameTimes;
    bool realClock = false;
    std::ostringstream err;

    const int code = app::RunGameWindow(options, [&] {
        engine::Clock::Get().targetFrameRate = 30;
        realClock = engine::Clock::Get().GetMode() == engine::Clock::Mode::Real;
        auto& box = apptest::AddBox("Red", {0, 0, 1080, 960}, {1, 0, 0, 1});
        box.gameObject()->AddComponent<CloseAfterFrames>()->frameTimes = &frameTimes;
    }, err);

    EXPECT_EQ(code, 0) << err.str();
    EXPECT_TRUE(realClock);
    ASSERT_EQ(frameTimes.size(), 4u);
    for (std::size_t i = 1; i < frameTimes.size(); ++i)
        EXPECT_GE(frameTimes[i], 1.0f / 30 - 0.002f) << "frame " << i << " came sooner than the asked rate";

    SDL_Surface* picture = IMG_Load(options.screenshot->string().c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 540) << "the window's own size";
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    const SDL_Color top = app::PixelAt(*rgba, 270, 100).value();
    const SDL_Color bottom = app::PixelAt(*rgba, 270, 800).value();
    EXPECT_EQ(top.r, 255);
    EXPECT_EQ(bottom.r, 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(picture);
}

}  // namespace
