/*
 * Passes text to and from the system clipboard; a failed write is only logged, and SDL's buffer is
 * freed after copying.
 */
#include "app/SdlClipboard.h"

#include <SDL.h>

#include "engine/io/Log.h"

namespace app {

void SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) engine::Log::Warn(std::string("clipboard: ") + SDL_GetError());
}

std::string SdlClipboard::GetText() const {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace app
