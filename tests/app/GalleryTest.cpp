// The gallery turns its pages with keys and clicks and shows the atlas of the page it is on.
#include <gtest/gtest.h>

#include "DemoScene.h"
#include "app/Gallery.h"
#include "app/Screenshot.h"
#include "app/SdlLibraries.h"
#include "app/SdlRenderer.h"
#include "engine/io/Sprites.h"

namespace {

// The event starts zeroed, so fields not set here, such as the repeat count, read as 0.
SDL_Event Key(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event Click(Uint8 button) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = button;
    return event;
}

TEST(Gallery, PagesTurnBothWaysAndWrapAround) {
    app::Gallery gallery({"a", "b", "c"});
    struct Step {
        SDL_Event event;
        const char* shown;
    };
    // The steps run in order on one gallery that starts on "a", so each expected page depends on
    // the step before. The left click wraps from "c" to "a", SDLK_LEFT wraps back to "c", and the
    // last key turns nothing.
    const Step steps[] = {
        {Key(SDLK_RIGHT), "b"},   {Key(SDLK_PAGEDOWN), "c"}, {Click(SDL_BUTTON_LEFT), "a"},
        {Key(SDLK_LEFT), "c"},    {Click(SDL_BUTTON_RIGHT), "b"}, {Key(SDLK_a), "b"},
    };
    for (const auto& step : steps) {
        gallery.HandleEvent(step.event);
        EXPECT_EQ(gallery.current(), step.shown);
    }
}

// With no pages there is no index to wrap to, so turning either way must leave the name empty and
// not fail.
TEST(Gallery, WithoutAtlasesThereIsNothingToTurn) {
    app::Gallery gallery({});
    gallery.Next();
    gallery.Previous();
    EXPECT_EQ(gallery.current(), "");
    EXPECT_EQ(gallery.pageCount(), 0);
}

TEST(Gallery, ShowsTheAtlasFittedBelowItsCaption) {
    apptest::FreshEngine engine;
    app::SdlLibraries libraries({});
    apptest::DemoAtlas atlas;
    app::OffscreenTarget target(540, 960);
    app::SdlRenderer renderer(target.renderer());
    app::Gallery gallery(engine::Sprites::Get().AtlasNames());
    ASSERT_EQ(gallery.current(), "demo");
    gallery.Draw(renderer, {1080, 1920});

    std::string error;
    const auto pixels = app::ReadPixels(target.renderer(), error);
    ASSERT_TRUE(pixels) << error;
    // The 32 x 16 atlas is shown at its own size in the middle of the page, half a pixel per unit.
    const int centreX = 270, centreY = (150 + 1900) / 4;
    // At half a pixel per unit the atlas covers 16 x 8 pixels, about x 262 to 278. The quad fills
    // the left 8, its blue part ending near 266, so x 264 is blue and x 274 is green.
    const SDL_Color greenHalf = app::PixelAt(*pixels, centreX + 4, centreY).value();
    const SDL_Color quadTopLeft = app::PixelAt(*pixels, centreX - 6, centreY - 2).value();
    EXPECT_EQ(greenHalf.g, 255);
    EXPECT_EQ(greenHalf.r, 0);
    EXPECT_EQ(quadTopLeft.b, 255);
    EXPECT_EQ(quadTopLeft.r, 0);
}

}  // namespace
