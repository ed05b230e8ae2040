#pragma once
// The browser's clipboard. A copy goes to the system clipboard from the player's tap (the page's
// clipboard where it has one, a selected hidden text otherwise, as on a page served over the
// local network). The page gives the clipboard's text only to a paste, so reading it here gives
// nothing: the page's paste types its text into the focused field itself.
#include "engine/io/Clipboard.h"

namespace app::web {

class BrowserClipboard : public engine::ClipboardBackend {
public:
    // Starts passing the page's pastes to the focused text field.
    BrowserClipboard();
    void SetText(const std::string& text) override;
    [[nodiscard]] std::string GetText() const override { return {}; }
};

}  // namespace app::web
