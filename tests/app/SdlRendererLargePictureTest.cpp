// Regression: a desk-sized opaque picture (an RGB atlas of 1080 x 1920) drawn over the whole
// canvas crashed inside SDL's software renderer, and large stretched panels came out as noise.
#include <filesystem>
#include <fstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DemoScene.h"
#include "app/Screenshot.h"
#include "app/SdlLibraries.h"
#include "app/SdlRenderer.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/BakedAssets.h"
#include "engine/io/Sprites.h"
#include "engine/io/TempFolder.h"

namespace {

constexpr int Width = 1080, Height = 1920;

// Atlas "desk": one RGB sprite "desk", blue above the middle and yellow below.
void WriteDeskAtlas(const std::filesystem::path& folder) {
    // 24 bits a pixel and no alpha channel make the picture opaque, which is the kind this test is
    // about.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 24, SDL_PIXELFORMAT_RGB24);
    // The ASSERT macros need a function that returns void, so this helper reports failures through
    // them and not through a result.
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    const SDL_Rect top{0, 0, Width, Height / 2}, bottom{0, Height / 2, Width, Height / 2};
    SDL_FillRect(surface, &top, SDL_MapRGB(surface->format, 0, 0, 255));
    SDL_FillRect(surface, &bottom, SDL_MapRGB(surface->format, 255, 255, 0));
    std::filesystem::create_directories(folder / "atlas");
    ASSERT_EQ(IMG_SavePNG(surface, (folder / "atlas" / "desk.png").string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    // The index describes one atlas whose single sprite covers the entire picture, so the whole
    // 1080 x 1920 surface is the source of the drawing.
    const nlohmann::json index = {
        {"atlases",
         {{"desk",
           {{"image", "desk.png"},
            {"width", Width},
            {"height", Height},
            {"sprites", {{"desk", {{"x", 0}, {"y", 0}, {"w", Width}, {"h", Height}}}}}}}}}};
    std::ofstream(folder / "atlas" / "index.json") << index.dump();
}

struct Case {
    const char* what;
    engine::Rect rect;  // canvas rectangle the picture is stretched over
    int outputWidth;    // pixels of the drawing target across
};

TEST(SdlRendererLargePicture, DrawsWithoutCrashingAtAnySize) {
    const Case cases[] = {
        {"whole canvas, one pixel a unit", {0, 0, 1080, 1920}, 1080},
        {"whole canvas, half-size window", {0, 0, 1080, 1920}, 540},
        {"stretched panel", {110, 510, 860, 900}, 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own engine, SDL, folder and target. They are destroyed in reverse
        // order, so the renderer and its target go before SDL shuts down.
        apptest::FreshEngine fresh;
        app::SdlLibraries libraries{{}};
        engine::TempFolder folder("app-desk");
        WriteDeskAtlas(folder.path());
        engine::BakedAssets::SetFolder(folder.path());
        engine::Sprites::Get().Load(folder.path() / "atlas" / "index.json");
        engine::Sprites::Get().Require("desk");
        // The white tint leaves the sprite's own colours unchanged, so the pixels can be compared
        // with the file's.
        apptest::AddBox("Desk", c.rect, {1, 1, 1, 1}).sprite = "desk";

        // Multiplying before dividing keeps the whole-number height exact: 1080 gives 1920 and 540
        // gives 960.
        app::OffscreenTarget target{c.outputWidth, c.outputWidth * 16 / 9};
        app::SdlRenderer renderer(target.renderer());
        engine::Scene::Get().Draw(renderer);
        std::string error;
        const auto pixels = app::ReadPixels(target.renderer(), error);
        ASSERT_TRUE(pixels) << error;

        // Pixels per canvas unit: 1 for the full-size target and 0.5 for the half-size one, where
        // canvas point (540, 480) is read at pixel (270, 240).
        const float s = static_cast<float>(c.outputWidth) / 1080;
        const auto at = [&](float x, float y) {
            return app::PixelAt(*pixels, static_cast<int>(x * s), static_cast<int>(y * s)).value_or(SDL_Color{});
        };
        // The probes sit a quarter and three quarters down the rectangle, far from the border
        // between the colours, where scaling could mix them. For the panel they are (540, 735) and
        // (540, 1185), on either side of its middle at 960.
        const float middleX = c.rect.x + c.rect.width / 2;
        const SDL_Color upper = at(middleX, c.rect.y + c.rect.height / 4);
        const SDL_Color lower = at(middleX, c.rect.y + c.rect.height * 3 / 4);
        // Compared exactly: noise or a blended colour would miss 255 or 0.
        EXPECT_EQ(upper.b, 255);
        EXPECT_EQ(upper.r, 0);
        EXPECT_EQ(lower.r, 255);
        EXPECT_EQ(lower.b, 0);
        // Sprites and the baked folder are shared by the whole process, so they are cleared before
        // the next case writes a new atlas elsewhere.
        engine::Sprites::Reset();
        engine::BakedAssets::ResetFolder();
    }
}

}  // namespace
