/*
 * Ties one named clip to a player and follows it from loading to its end. Construction loads the
 * clip, Update checks for the end, and Finish gives up the player and tells the handlers. source
 * may be null, but audioManager must be set before SetPlaying(true) or an interrupting play.
 */
#include "table/Sound.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/io/BakedAssets.h"
#include "engine/io/ResourceError.h"
#include "table/AudioManager.h"

Sound::Sound(std::string newName) : name(std::move(newName)) {
    auto& backend = engine::GetSoundBackend();
    if (!backend.Load(name))
        throw engine::ResourceError("no sound file for '" + name + "' in " +
                                    engine::BakedAssets::SoundFile(name).parent_path().string());
    clip = {name, backend.Length(name)};
}

float Sound::progress() const {
    if (!source) return 0;
    // A clip of no length has nothing left to play.
    if (clip.length <= 0) return 1;
    return static_cast<float>(source->time() / clip.length);
}

// A looping sound does not finish by itself. Without a player progress is 0, so Update does not
// run Finish a second time.
bool Sound::finished() const { return !loop && progress() >= 1; }

bool Sound::playing() const { return source && source->isPlaying(); }

void Sound::SetPlaying(bool value) {
    // shared_from_this needs the sound to be owned by a SoundPtr already.
    if (value) audioManager->RegisterSound(shared_from_this());
    PlayOrPause(value, interrupts);
}

void Sound::PlayOrPause(bool play, bool pauseOthers) {
    if (pauseOthers) {
        if (play) {
            // The list is rebuilt from what is playing now, so a later pause reaches only the
            // sounds this one interrupted. Weak references let those sounds end meanwhile.
            interruptedSounds.clear();
            for (const SoundPtr& other : audioManager->sounds)
                if (other.get() != this && other->playing()) interruptedSounds.push_back(other);
        }
        for (const auto& weak : interruptedSounds)
            if (SoundPtr other = weak.lock()) other->PlayOrPause(!play, false);
    }
    if (!source) return;
    if (play && !source->isPlaying())
        source->Play();
    else
        source->Pause();
}

void Sound::Update() {
    if (source) source->SetLoop(loop);
    if (finished()) Finish();
}

void Sound::Finish() {
    // The service's handler drops the set's reference; this one keeps the sound alive meanwhile.
    const SoundPtr self = shared_from_this();
    if (source && source->isPlaying()) source->Pause();
    if (source) engine::Destroy(source);
    for (const auto& handler : callback) handler(*this);
    source = nullptr;
    // The player is already gone, so this call only acts on the interrupted sounds.
    PlayOrPause(false, true);
}

void Sound::Reset() {
    if (source) source->SetTime(0);
}
