#pragma once
// A look at the baked art: every atlas picture on a page of its own, fitted to the window over a
// checked background (so transparency shows), with its name, size and page number. The arrow
// keys, Page Up / Page Down, a click or a tap go on; only the atlas shown is kept loaded.
#include <string>
#include <vector>

#include "app/SdlPtr.h"
#include "engine/core/Math.h"

namespace app {

class SdlRenderer;

class Gallery {
public:
    explicit Gallery(std::vector<std::string> atlases) : atlases_(std::move(atlases)) {}

    [[nodiscard]] int pageCount() const { return static_cast<int>(atlases_.size()); }
    // The atlas on the current page; empty when there is none.
    [[nodiscard]] std::string current() const;
    // Both wrap around.
    void Next();
    void Previous();
    // Keys and clicks that turn pages; other events are ignored.
    void HandleEvent(const SDL_Event& event);

    void Draw(SdlRenderer& renderer, engine::Vec2 canvasSize);

private:
    void DrawAtlas(SdlRenderer& renderer, const engine::Rect& area);
    void DrawCaption(SdlRenderer& renderer, engine::Vec2 canvasSize);

    std::vector<std::string> atlases_;
    int page_ = 0;
    std::string loaded_;
};

}  // namespace app
