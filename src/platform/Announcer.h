#pragma once
// Where the game's spoken-style texts go for a screen reader: what a move did, what the keyboard
// focus landed on. The browser shell fills the speaker with its live region; the desktop has no
// screen reader hook and leaves it empty. The last text said stays readable for the driver.
#include <functional>
#include <string>

namespace Announcer {

using Speaker = std::function<void(const std::string& text)>;

void SetSpeaker(Speaker speaker);
// Passes the text to the speaker, if one is set; an empty text says nothing.
void Say(const std::string& text);
[[nodiscard]] const std::string& LastSaid();

}  // namespace Announcer
