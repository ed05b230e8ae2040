#pragma once
// The page's live region: a visually hidden element with aria-live that a screen reader reads
// out whenever its text changes. The game's announcer speaks through it in the browser.
#include <string>

namespace app::web {

// Puts the text in the live region, making the region the first time.
void Announce(const std::string& text);

}  // namespace app::web
