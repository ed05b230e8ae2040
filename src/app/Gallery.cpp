/*
 * Shows one atlas picture per page and turns pages on keys and clicks. HandleEvent only moves
 * page_; the next Draw looks up the atlas of that page, swaps the loaded texture if the page
 * changed, and paints background, checks, picture and caption. Layout is in canvas units with y
 * growing downwards, and only the picture itself is converted to pixels, as it goes to SDL
 * directly.
 */
#include "app/Gallery.h"

#include <algorithm>
#include <string>

#include "app/SdlRenderer.h"
#include "engine/core/RichText.h"
#include "engine/io/BakedAssets.h"
#include "engine/io/Sprites.h"

namespace app {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

// Height kept free above the picture for the two caption lines, in canvas units like the margin
// and check size.
constexpr float CaptionHeight = 150;
constexpr float Margin = 20;
constexpr float CheckSize = 40;
constexpr Color Background{0.12f, 0.12f, 0.14f, 1};
constexpr Color CheckLight{0.42f, 0.42f, 0.45f, 1};
constexpr Color CheckDark{0.30f, 0.30f, 0.33f, 1};

void Fill(SdlRenderer& renderer, const Rect& rect, Color color) {
    renderer.DrawImage({.sprite = {}, .color = color, .corners = RectCorners(rect)});
}

void Write(SdlRenderer& renderer, const Rect& box, std::string_view text, float fontSize) {
    const auto runs = engine::ParseRichText(text);
    renderer.DrawText({.runs = runs,
                       .color = Color::White(),
                       .fontSize = fontSize,
                       .alignment = engine::TextAnchor::MiddleCenter,
                       .corners = RectCorners(box)});
}

void DrawChecks(SdlRenderer& renderer, const Rect& area) {
    for (float y = area.y; y < area.y + area.height; y += CheckSize) {
        for (float x = area.x; x < area.x + area.width; x += CheckSize) {
            // Column plus row decides the shade: 80 across and 40 down gives 2 + 1 = 3, which is
            // odd, so dark.
            const bool light = static_cast<int>((x - area.x) / CheckSize + (y - area.y) / CheckSize) % 2 == 0;
            // The last column and row are cut at the area's edge: a width of 100 gives checks of
            // 40, 40 and 20.
            const Rect check{x, y, std::min(CheckSize, area.x + area.width - x),
                             std::min(CheckSize, area.y + area.height - y)};
            Fill(renderer, check, light ? CheckLight : CheckDark);
        }
    }
}

// The largest rectangle of the picture's shape, centred in the area; never enlarged beyond 1:1.
Rect Fit(Vec2 picture, const Rect& area) {
    // The tighter side decides. A 2000 x 1000 picture in a 1000 x 1500 area gets min(0.5, 1.5, 1)
    // = 0.5, so it is shown at 1000 x 500 with 500 free above and below. The picture's sides must
    // not be 0; DrawAtlas checks that first.
    const float scale = std::min({area.width / picture.x, area.height / picture.y, 1.0f});
    const Vec2 size = picture * scale;
    return {area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2, size.x, size.y};
}

}  // namespace

std::string Gallery::current() const {
    return atlases_.empty() ? std::string{} : atlases_[static_cast<std::size_t>(page_)];
}

void Gallery::Next() {
    // The check also keeps the remainder from dividing by a page count of 0.
    if (!atlases_.empty()) page_ = (page_ + 1) % pageCount();
}

void Gallery::Previous() {
    // Adding pageCount() first keeps the value from going negative: from page 0 of 5, (0 + 5 - 1)
    // % 5 = 4, the last page.
    if (!atlases_.empty()) page_ = (page_ + pageCount() - 1) % pageCount();
}

void Gallery::HandleEvent(const SDL_Event& event) {
    // SDL repeats this event while a key is held, so holding an arrow runs through the pages.
    if (event.type == SDL_KEYDOWN) {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_RIGHT || key == SDLK_DOWN || key == SDLK_PAGEDOWN || key == SDLK_SPACE) Next();
        if (key == SDLK_LEFT || key == SDLK_UP || key == SDLK_PAGEUP || key == SDLK_BACKSPACE) Previous();
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        // Touches arrive as clicks too; the right button goes back.
        if (event.button.button == SDL_BUTTON_RIGHT)
            Previous();
        else
            Next();
    }
}

void Gallery::Draw(SdlRenderer& renderer, Vec2 canvasSize) {
    renderer.BeginFrame(canvasSize);
    Fill(renderer, {0, 0, canvasSize.x, canvasSize.y}, Background);
    // On a 1080 x 1920 canvas the picture may use 1040 x 1750, starting at (20, 150).
    DrawAtlas(renderer, {Margin, CaptionHeight, canvasSize.x - 2 * Margin, canvasSize.y - CaptionHeight - Margin});
    DrawCaption(renderer, canvasSize);
    renderer.EndFrame();
}

void Gallery::DrawAtlas(SdlRenderer& renderer, const Rect& area) {
    const std::string name = current();
    const auto* atlas = engine::Sprites::Get().FindAtlas(name);
    // An unknown atlas, or one without a size, leaves the area empty; a size of 0 would divide by
    // zero in Fit.
    if (!atlas || atlas->width <= 0 || atlas->height <= 0) return;
    if (loaded_ != name) {
        // On a page change the previous picture is unloaded, unless Sprites still requires it. On
        // the first page loaded_ is empty and there is nothing to unload.
        if (!loaded_.empty() && !engine::Sprites::Get().IsRequired(loaded_)) renderer.atlases().Unload(loaded_);
        loaded_ = name;
    }
    SDL_Texture* texture = renderer.atlases().Load(*atlas);
    if (!texture) return;
    const Rect shown = Fit({static_cast<float>(atlas->width), static_cast<float>(atlas->height)}, area);
    DrawChecks(renderer, shown);
    const float s = renderer.scale();
    // SDL takes pixels here, so the canvas units are scaled: at a scale of 0.5, x = 20 becomes
    // pixel 10.
    const SDL_FRect target{shown.x * s, shown.y * s, shown.width * s, shown.height * s};
    SDL_RenderCopyF(renderer.sdl(), texture, nullptr, &target);
}

void Gallery::DrawCaption(SdlRenderer& renderer, Vec2 canvasSize) {
    const Rect title{0, 10, canvasSize.x, 80};
    const Rect detail{0, 85, canvasSize.x, 50};
    if (atlases_.empty()) {
        Write(renderer, title, "<b>No baked atlases</b>", 48);
        Write(renderer, detail, "looked in " + engine::BakedAssets::AtlasFolder().string(), 28);
        return;
    }
    const auto* atlas = engine::Sprites::Get().FindAtlas(current());
    // Without a matching atlas the size stays blank, while the name and page number are still
    // shown.
    const std::string size = atlas ? std::to_string(atlas->width) + " x " + std::to_string(atlas->height) + " px, " +
                                         std::to_string(atlas->sprites.size()) + " sprites"
                                   : "";
    Write(renderer, title, "<b>" + current() + "</b>", 52);
    Write(renderer, detail,
          std::to_string(page_ + 1) + " / " + std::to_string(pageCount()) + "    " + size + "    (arrows or click)",
          28);
}

}  // namespace app
