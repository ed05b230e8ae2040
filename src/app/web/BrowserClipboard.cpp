#include "app/web/BrowserClipboard.h"

#include <emscripten.h>

#include "engine/core/TextField.h"

// clang-format off
// A browser lets a page write the clipboard only shortly after the player's touch; the game
// answers a tap on its next frame, well within that time.
EM_JS(void, solitaire_copy_text, (const char* chars), {
    const text = UTF8ToString(chars);
    const bySelection = () => {
        const area = document.createElement('textarea');
        area.value = text;
        area.readOnly = true;
        area.style.position = 'fixed';
        area.style.opacity = '0';
        document.body.appendChild(area);
        area.select();
        let copied = false;
        try { copied = document.execCommand('copy'); } catch (error) { copied = false; }
        area.remove();
        if (!copied) console.warn('the clipboard refused the text');
    };
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(bySelection);
    else bySelection();
});

// SDL keeps every key with Ctrl from the page, a paste among them, so Ctrl+V (Cmd+V) is taken
// from it first.
EM_JS(void, solitaire_listen_for_pastes, (), {
    window.addEventListener('keydown', (event) => {
        if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'v') event.stopImmediatePropagation();
    }, true);
    document.addEventListener('paste', (event) => {
        const text = event.clipboardData ? event.clipboardData.getData('text/plain') : "";
        if (!text) return;
        event.preventDefault();
        const size = lengthBytesUTF8(text) + 1;
        const chars = _malloc(size);
        stringToUTF8(text, chars, size);
        _solitaire_paste(chars);
        _free(chars);
    });
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void solitaire_paste(const char* text) {
    if (engine::TextField* field = engine::TextField::Focused()) field->Type(text);
}

namespace app::web {

BrowserClipboard::BrowserClipboard() { solitaire_listen_for_pastes(); }

void BrowserClipboard::SetText(const std::string& text) { solitaire_copy_text(text.c_str()); }

}  // namespace app::web
