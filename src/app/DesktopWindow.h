#pragma once
// The desktop window: resizable, portrait, drawn through the SDL renderer back end. It keeps the
// canvas in the window's shape, turns mouse and touch into pointer events, Escape and the phone's
// back key into the back hook, and closing the window into the quit hook.
#include <functional>
#include <memory>
#include <string>

#include "app/CanvasMapping.h"
#include "app/ChangedFrames.h"
#include "app/PointerEvents.h"
#include "app/SdlPtr.h"
#include "app/SdlRenderer.h"

namespace app {

struct WindowSettings {
    std::string title = "Solitaire";
    int width = 540;
    int height = 960;
};

class DesktopWindow {
public:
    // Needs the SDL video part started (SdlLibraries); throws std::runtime_error when there is no
    // display (unless SDL's offscreen driver was asked for) or the window or its renderer cannot
    // be made.
    explicit DesktopWindow(const WindowSettings& settings);

    [[nodiscard]] SdlRenderer& renderer() { return *renderer_; }
    // The game draws through this one: a frame reaches renderer() only when it changed, or when
    // the window lost its picture (uncovered, resized).
    [[nodiscard]] ChangedFrames& frames() { return *frames_; }
    [[nodiscard]] SDL_Window* sdl() const { return window_.get(); }
    [[nodiscard]] WindowSize size() const;
    [[nodiscard]] bool open() const { return open_; }

    // Handles every pending event. Events the window has no use for go to `other`. Returns
    // false once the window has been closed.
    bool PumpEvents(const std::function<void(const SDL_Event&)>& other = {});
    void Present();

private:
    void HandleEvent(const SDL_Event& event, const std::function<void(const SDL_Event&)>& other);
    void FollowWindowSize();

    WindowPtr window_;
    RendererPtr sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<ChangedFrames> frames_;
    PointerEvents pointers_;
    bool open_ = true;
};

// True for the keys that act as the back control.
[[nodiscard]] bool IsBackKey(SDL_Keycode key);
// Tells the game it went to the background (true) or came back (false), if it listens.
void RunBackgroundHook(bool background);

}  // namespace app
