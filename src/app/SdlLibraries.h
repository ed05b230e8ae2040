#pragma once
// The SDL libraries a front end needs, started for as long as this object lives. Each part is
// optional: the headless screenshot needs no video or audio, the window needs everything.
#include <string>

#include "app/SdlPtr.h"

namespace app {

struct SdlParts {
    bool video = false;
    bool audio = false;
};

class SdlLibraries {
public:
    // Throws std::runtime_error naming the library that failed to start.
    explicit SdlLibraries(SdlParts parts);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

private:
    Uint32 sdlFlags_ = 0;
};

}  // namespace app
