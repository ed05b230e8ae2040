/*
 * Owns the current sound backend in a slot that is never null; replacing it destroys the old one,
 * so references to that backend and its voice ids must not be kept.
 */
#include "engine/io/Sound.h"

#include "engine/io/EngineResets.h"

namespace engine {
namespace {
std::unique_ptr<SoundBackend>& Slot() {
    static std::unique_ptr<SoundBackend> backend = std::make_unique<SilentSoundBackend>();
    return backend;
}
}  // namespace

SoundBackend& GetSoundBackend() { return *Slot(); }

void SetSoundBackend(std::unique_ptr<SoundBackend> backend) {
    Slot() = backend ? std::move(backend) : std::make_unique<SilentSoundBackend>();
}

[[maybe_unused]] const bool resetRegistered = RegisterReset([] { SetSoundBackend(nullptr); });

}  // namespace engine
