/*
 * Opens fonts by style and pixel size, measures text with them, and caches rendered text as
 * textures. Render stamps each piece with the current frame, and EndFrame advances the frame and
 * drops pieces left unused for long. Measure and Render both get their font through Font, which
 * keeps opened fonts for later calls.
 */
#include "app/TextTextures.h"

#include <iterator>

#include "engine/io/Fonts.h"
#include "engine/io/Log.h"
#include "engine/io/ResourceError.h"

namespace app {
namespace {

constexpr long KeepFrames = 180;

}  // namespace

TTF_Font* TextTextures::Font(bool bold, int pixelSize) {
    const auto key = std::pair{bold, pixelSize};
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    FontPtr font;
    try {
        const auto path = engine::Fonts::Path(bold ? engine::FontStyle::Bold : engine::FontStyle::Regular);
        font.reset(TTF_OpenFont(path.string().c_str(), pixelSize));
        // One flag covers all fonts, so only the first failure is logged. Failures are not cached,
        // and a later call tries again.
        if (!font && !fontErrorLogged_)
            engine::Log::Error("cannot open the font " + path.string() + ": " + TTF_GetError());
    } catch (const engine::ResourceError& error) {
        if (!fontErrorLogged_) engine::Log::Error(error.what());
    }
    if (!font) {
        fontErrorLogged_ = true;
        return nullptr;
    }
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

engine::Vec2 TextTextures::Measure(std::string_view text, bool bold, int pixelSize) {
    TTF_Font* font = Font(bold, pixelSize);
    int w = 0, h = 0;
    if (font && TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) w = h = 0;
    // Empty text, or text that could not be measured, still gets the font's height.
    if (font && h == 0) h = TTF_FontHeight(font);
    return {static_cast<float>(w), static_cast<float>(h)};
}

const TextTextures::Piece* TextTextures::Render(std::string_view text, bool bold, int pixelSize) {
    if (text.find_first_not_of(' ') == std::string_view::npos) return nullptr;
    auto it = pieces_.find(std::tuple{text, bold, pixelSize});
    if (it == pieces_.end()) {
        TTF_Font* font = Font(bold, pixelSize);
        if (!font) return nullptr;
        const std::string copy(text);
        // Rendered in white so that the colour can be applied when drawing, which lets labels of
        // different colours share a texture.
        SurfacePtr surface{TTF_RenderUTF8_Blended(font, copy.c_str(), SDL_Color{255, 255, 255, 255})};
        if (!surface) return nullptr;
        TexturePtr texture{SDL_CreateTextureFromSurface(renderer_, surface.get())};
        if (!texture) return nullptr;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        it = pieces_.emplace(PieceKey{copy, bold, pixelSize}, Piece{std::move(texture), surface->w, surface->h}).first;
    }
    it->second.lastUsed = frame_;
    // EndFrame may erase the piece, so the pointer should not be kept beyond the frame.
    return &it->second;
}

void TextTextures::EndFrame() {
    ++frame_;
    // A piece last used in frame 10 survives at 190 and goes at 191.
    for (auto it = pieces_.begin(); it != pieces_.end();)
        it = frame_ - it->second.lastUsed > KeepFrames ? pieces_.erase(it) : std::next(it);
}

}  // namespace app
