#pragma once
// Fonts by style and pixel size, and rendered pieces of text kept as white textures (tinted when
// drawn) for as long as they keep being drawn. A label that stays on screen costs one texture
// and no rendering per frame; a piece unused for a while is dropped.
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "app/SdlPtr.h"
#include "engine/core/Math.h"

namespace app {

class TextTextures {
public:
    explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    struct Piece {
        TexturePtr texture;
        int width = 0, height = 0;
        long lastUsed = 0;
    };

    // Null, with one log line, when the font file cannot be opened.
    TTF_Font* Font(bool bold, int pixelSize);
    // Size in pixels of the text in that font; zero when the font is missing.
    [[nodiscard]] engine::Vec2 Measure(std::string_view text, bool bold, int pixelSize);
    // The rendered piece, null for text that renders to nothing (only spaces) or a missing font.
    const Piece* Render(std::string_view text, bool bold, int pixelSize);

    // Counts frames and drops pieces not drawn during the last few seconds.
    void EndFrame();
    [[nodiscard]] std::size_t pieceCount() const { return pieces_.size(); }

private:
    using PieceKey = std::tuple<std::string, bool, int>;

    SDL_Renderer* renderer_;
    std::map<std::pair<bool, int>, FontPtr> fonts_;
    bool fontErrorLogged_ = false;
    std::map<PieceKey, Piece, std::less<>> pieces_;
    long frame_ = 0;
};

}  // namespace app
