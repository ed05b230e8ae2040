#pragma once
// The phone's on-screen keyboard for the game's text fields. A phone opens its keyboard only
// for a page input focused inside the touch's own event handler, and the canvas has none: so the
// page asks the game, during the touch, whether a text field is under the finger, and if so
// focuses a hidden input whose text goes to that field. Enter (the keyboard's Go) submits the
// field; the keyboard goes when the field loses the focus.
#include <functional>

#include "app/CanvasMapping.h"

namespace app::web {

// Starts listening to the page's touches; `windowSize` maps the page's points onto the canvas.
void ListenForPhoneKeyboard(std::function<WindowSize()> windowSize);
// Once a frame: closes the keyboard when its field no longer has the focus (its page closed).
void FollowTextFieldFocus();

}  // namespace app::web
