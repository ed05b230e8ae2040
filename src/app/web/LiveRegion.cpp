#include "app/web/LiveRegion.h"

#include <emscripten.h>

// clang-format off
// The same words twice in a row are still a new announcement: a trailing no-break space tells
// the two apart for the screen reader.
EM_JS(void, solitaire_announce, (const char* text), {
    let region = document.getElementById('announcer');
    if (!region) {
        region = document.createElement('div');
        region.id = 'announcer';
        region.setAttribute('role', 'status');
        region.setAttribute('aria-live', 'polite');
        region.style.cssText = 'position:absolute;width:1px;height:1px;margin:-1px;overflow:hidden;' +
                               'clip:rect(0 0 0 0);white-space:nowrap;border:0;padding:0';
        document.body.appendChild(region);
    }
    const words = UTF8ToString(text);
    region.textContent = region.textContent === words ? words + '\u00a0' : words;
});
// clang-format on

namespace app::web {

void Announce(const std::string& text) { solitaire_announce(text.c_str()); }

}  // namespace app::web
