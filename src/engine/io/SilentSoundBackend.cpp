/*
 * Simulates playback by bookkeeping alone. Load caches each sound's length by name, Play copies
 * that length into a new voice, and Update moves the voices' positions forward. Whether a voice is
 * playing is worked out from its position, loop and pause state, and a voice stays in the map
 * until Stop erases it.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/io/BakedAssets.h"
#include "engine/io/Log.h"
#include "engine/io/ResourceError.h"
#include "engine/io/Sound.h"
#include "engine/io/WavInfo.h"

namespace engine {

bool SilentSoundBackend::Load(std::string_view name) {
    if (lengths_.contains(name)) return true;
    try {
        // The entry is added only after the length was read, so a failed sound is not remembered:
        // the next request tries, and logs, again.
        lengths_.emplace(std::string(name), ReadWavInfo(BakedAssets::SoundFile(name)).seconds());
        return true;
    } catch (const ResourceError& e) {
        Log::Error("unknown sound '" + std::string(name) + "' (looked in " + BakedAssets::Folder().string() +
                   "): " + e.what());
        return false;
    }
}

double SilentSoundBackend::Length(std::string_view name) {
    if (!Load(name)) return 0;
    // Load has just succeeded, so the name is in the map and find cannot miss.
    return lengths_.find(name)->second;
}

VoiceId SilentSoundBackend::Play(std::string_view name, bool loop, float volume) {
    if (!Load(name)) return NoVoice;
    const VoiceId id = nextVoice_++;
    voices_.emplace(id, Voice{lengths_.find(name)->second, 0, volume, loop, false});
    return id;
}

void SilentSoundBackend::Stop(VoiceId voice) { voices_.erase(voice); }

void SilentSoundBackend::Pause(VoiceId voice) {
    if (auto* v = FindVoice(voice)) v->paused = true;
}

void SilentSoundBackend::Resume(VoiceId voice) {
    if (auto* v = FindVoice(voice)) v->paused = false;
}

bool SilentSoundBackend::IsPlaying(VoiceId voice) const {
    const auto* v = FindVoice(voice);
    // A looping voice counts as playing whatever its position is.
    return v != nullptr && !v->paused && (v->loop || v->position < v->length);
}

double SilentSoundBackend::Position(VoiceId voice) const {
    const auto* v = FindVoice(voice);
    return v == nullptr ? 0 : v->position;
}

void SilentSoundBackend::Seek(VoiceId voice, double seconds) {
    // Finished voices can be revived: with a length of 2 and a position of 2, seeking to 0.5 makes
    // a voice that is not paused play again.
    if (auto* v = FindVoice(voice)) v->position = std::clamp(seconds, 0.0, v->length);
}

void SilentSoundBackend::SetLoop(VoiceId voice, bool loop) {
    if (auto* v = FindVoice(voice)) v->loop = loop;
}

void SilentSoundBackend::SetVolume(VoiceId voice, float volume) {
    if (auto* v = FindVoice(voice)) v->volume = volume;
}

float SilentSoundBackend::Volume(VoiceId voice) const {
    const auto* v = FindVoice(voice);
    return v == nullptr ? 0 : v->volume;
}

void SilentSoundBackend::Update(float dt) {
    for (auto& [id, v] : voices_) {
        if (v.paused || (!v.loop && v.position >= v.length)) continue;
        v.position += dt;
        // The remainder copes with a frame longer than the sound: length 0.5, position 0.4 and dt
        // 1.2 give 1.6, which wraps to 0.1. A length of 0 must take the other branch, since fmod
        // by zero is not a number.
        if (v.loop && v.length > 0)
            v.position = std::fmod(v.position, v.length);
        else
            v.position = std::min(v.position, v.length);
    }
}

const SilentSoundBackend::Voice* SilentSoundBackend::FindVoice(VoiceId voice) const {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

SilentSoundBackend::Voice* SilentSoundBackend::FindVoice(VoiceId voice) {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

}  // namespace engine
