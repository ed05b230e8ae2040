/*
 * Opens the game's window with its renderer and turns SDL events into game input. An event is
 * offered first to the pointers, then handled as a quit, window, background, text or key event,
 * and what is not used up on the way goes to the caller's handler. Size changes set the scene's
 * canvas, which the pointer mapping reads for later events. Drawing goes through frames_, which
 * must be invalidated whenever the window may have lost its picture.
 */
#include "app/DesktopWindow.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "app/FrontEndHooks.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/TextField.h"
#include "engine/io/Clipboard.h"
#include "engine/io/Sprites.h"

namespace app {
namespace {

// Backspace and a paste (Ctrl+V) go to the focused text field; false when no field has the focus
// or the key is neither.
bool EditFocusedField(const SDL_KeyboardEvent& key) {
    engine::TextField* field = engine::TextField::Focused();
    if (!field) return false;
    if (key.keysym.sym == SDLK_BACKSPACE) {
        field->Backspace();
        return true;
    }
    // A plain V falls through to false: its letter arrives separately as SDL_TEXTINPUT.
    if (key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
        field->Type(engine::Clipboard::GetText());
        return true;
    }
    return false;
}

// The keys the game plays by. While a text field has the focus the letters and the space are
// typing, not play.
std::optional<engine::KeyPress> PlayKey(const SDL_KeyboardEvent& key) {
    static const std::pair<SDL_Keycode, engine::Key> keys[] = {
        {SDLK_LEFT, engine::Key::Left},   {SDLK_RIGHT, engine::Key::Right},  {SDLK_UP, engine::Key::Up},
        {SDLK_DOWN, engine::Key::Down},   {SDLK_RETURN, engine::Key::Enter}, {SDLK_KP_ENTER, engine::Key::Enter},
        {SDLK_TAB, engine::Key::Tab},     {SDLK_SPACE, engine::Key::Space},  {SDLK_a, engine::Key::A},
        {SDLK_d, engine::Key::D},         {SDLK_h, engine::Key::H},          {SDLK_n, engine::Key::N},
        {SDLK_z, engine::Key::Z}};
    for (const auto& [code, play] : keys) {
        if (code != key.keysym.sym) continue;
        // Letter keycodes are their ASCII values, so one range covers them. Arrows, Enter and Tab
        // stay play keys even while a field has the focus.
        const bool typed = code == SDLK_SPACE || (code >= SDLK_a && code <= SDLK_z);
        if (typed && engine::TextField::Focused()) return std::nullopt;
        return engine::KeyPress{play, (key.keysym.mod & KMOD_CTRL) != 0, (key.keysym.mod & KMOD_SHIFT) != 0};
    }
    return std::nullopt;
}

}  // namespace

DesktopWindow::DesktopWindow(const WindowSettings& settings) {
    // Without a display SDL quietly falls back to its offscreen driver: a window nobody can see
    // or close. Only someone who asked for that driver gets it.
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also sees the SDL_VIDEODRIVER environment variable, so a driver asked for either
    // way passes.
    if (driver && std::string_view(driver) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("no display to open the window on (SDL_VIDEODRIVER=offscreen draws without one)");
    // SDL reads this hint when a texture is created, so it is set before there is a renderer to
    // make one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.width, settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    // Software drawing is tried only after the accelerated renderer fails.
    if (!sdlRenderer_) sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!sdlRenderer_)
        throw std::runtime_error(std::string("cannot make a renderer for the window: ") + SDL_GetError());
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_.get());
    // The second function holds this and reads renderer_ through it, so the object must stay at
    // one address while frames_ is in use.
    frames_ = std::make_unique<ChangedFrames>(
        *renderer_, [] { return engine::Sprites::Get().RequiredGeneration(); },
        [this] { return renderer_->atlases().AnyWaiting(); });
    // The canvas needs its size before the first event, since pointer positions are mapped onto
    // it.
    FollowWindowSize();
}

WindowSize DesktopWindow::size() const {
    WindowSize size;
    // These are window points, not pixels, which may differ on a high-DPI display; mouse events
    // use the same unit.
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

bool DesktopWindow::PumpEvents(const std::function<void(const SDL_Event&)>& other) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, other);
    // The queue is emptied even after a quit event; the answer then stays false on later calls
    // too.
    return open_;
}

void DesktopWindow::Present() { SDL_RenderPresent(sdlRenderer_.get()); }

void DesktopWindow::HandleEvent(const SDL_Event& event, const std::function<void(const SDL_Event&)>& other) {
    // A pointer event handled here goes no further, so the caller's handler does not see it.
    if (pointers_.Handle(event, size(), engine::Scene::Get().canvasSize())) return;
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // The test makes the hook run once even when several quit events are queued.
            if (open_) RunHook(Hooks().onQuit);
            open_ = false;
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowWindowSize();
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED)
                frames_->Invalidate();
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) RunBackgroundHook(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) RunBackgroundHook(false);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            RunBackgroundHook(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            RunBackgroundHook(false);
            return;
        case SDL_TEXTINPUT:
            // Text typed while no field has the focus is dropped.
            if (engine::TextField* field = engine::TextField::Focused()) field->Type(event.text.text);
            return;
        case SDL_KEYDOWN:
            // Editing comes first, so a key the field used is neither a back key nor a play key.
            if (EditFocusedField(event.key)) return;
            // Holding the key down goes back only once; its repeats match no play key and pass on
            // to the caller's handler.
            if (IsBackKey(event.key.keysym.sym) && event.key.repeat == 0) {
                RunHook(Hooks().onBack);
                return;
            }
            // The game hears its keys; whoever pumps the events still sees them.
            if (const auto press = PlayKey(event.key)) engine::Input::Get().PushKey(*press);
            break;
        default:
            break;
    }
    if (other) other(event);
}

void DesktopWindow::FollowWindowSize() {
    const WindowSize window = size();
    // A window without area leaves the canvas at its last size.
    if (window.width > 0 && window.height > 0)
        engine::Scene::Get().SetCanvasSizeFromWindow(window.width, window.height);
}

void RunBackgroundHook(bool background) {
    if (Hooks().onBackground) Hooks().onBackground(background);
}

// SDLK_AC_BACK is what SDL reports for Android's back button.
bool IsBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

}  // namespace app
