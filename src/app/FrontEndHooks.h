#pragma once
// What the game does when the player leaves or steps back, filled in by whoever builds the game
// on top of the front end: onQuit saves every record before the window closes; onBack is the
// back control (Escape on the desktop, the back key on a phone). Empty hooks do nothing.
#include <functional>

namespace app {

struct FrontEndHooks {
    std::function<void()> onQuit;
    std::function<void()> onBack;
    // True when the app goes to the background (minimised, or a phone's home key), false back.
    std::function<void(bool)> onBackground;
};

[[nodiscard]] FrontEndHooks& Hooks();
// Runs a hook if it is set.
void RunHook(const std::function<void()>& hook);

}  // namespace app
