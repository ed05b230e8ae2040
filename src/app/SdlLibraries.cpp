/*
 * Starts SDL, SDL_ttf and SDL_image in that order and stops them in reverse.
 */
#include "app/SdlLibraries.h"

#include <stdexcept>

namespace app {
namespace {

[[noreturn]] void Fail(const std::string& what, const char* error) {
    throw std::runtime_error("cannot start " + what + ": " + error);
}

}  // namespace

SdlLibraries::SdlLibraries(SdlParts parts) {
    sdlFlags_ = (parts.video ? SDL_INIT_VIDEO : 0u) | (parts.audio ? SDL_INIT_AUDIO : 0u) | SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(sdlFlags_) != 0) Fail("SDL", SDL_GetError());
    if (TTF_Init() != 0) {
        // The destructor does not run when a constructor throws, so each failure undoes the
        // earlier starts itself.
        SDL_QuitSubSystem(sdlFlags_);
        Fail("SDL_ttf", TTF_GetError());
    }
    // IMG_Init returns the formats that are ready, hence the bit test.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        TTF_Quit();
        SDL_QuitSubSystem(sdlFlags_);
        Fail("SDL_image", IMG_GetError());
    }
}

SdlLibraries::~SdlLibraries() {
    IMG_Quit();
    TTF_Quit();
    SDL_QuitSubSystem(sdlFlags_);
}

}  // namespace app
