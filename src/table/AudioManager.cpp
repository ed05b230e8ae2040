/*
 * Makes a Sound for each request, keeps it in the sounds set while it lives and steps it every
 * frame, until the callback attached in NewSound takes it out.
 */
#include "table/AudioManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/io/ResourceError.h"

SoundPtr AudioManager::PlayNewSound(std::string_view soundName, bool loop, bool interrupts,
                                    std::function<void(Sound&)> callback) {
    if (IsMute) return nullptr;
    try {
        SoundPtr sound = NewSound(soundName, loop, interrupts, {});
        sound->SetPlaying(true);
        return sound;
    } catch (const engine::ResourceError& error) {
        engine::Log::Error(error.what());
        return nullptr;
    }
}

SoundPtr AudioManager::NewSound(std::string_view soundName, bool loop, bool interrupts,
                                std::function<void(Sound&)> callback) {
    auto sound = std::make_shared<Sound>(soundPath + std::string(soundName));
    RegisterSound(sound);
    sound->interrupts = interrupts;
    sound->loop = loop;
    // Being in the set keeps a sound alive even if the caller drops the returned pointer; this
    // erase ends that hold.
    sound->callback.push_back([this](Sound& finished) { sounds.erase(finished.shared_from_this()); });
    return sound;
}

void AudioManager::RegisterSound(const SoundPtr& sound) {
    sounds.insert(sound);
    sound->audioManager = this;
    // A sound that already has a player keeps it, so registering it again adds no second
    // component.
    if (sound->source) return;
    sound->source = gameObject()->AddComponent<SoundPlayer>();
    sound->source->clip = sound->clip.name;
    sound->source->loop = sound->loop;
}

void AudioManager::StopAll() {
    // A finishing sound erases itself from the set, which would upset a loop over the set itself;
    // the copy also keeps each sound alive through its call.
    const std::vector<SoundPtr> live(sounds.begin(), sounds.end());
    for (const SoundPtr& sound : live) sound->Finish();
}

void AudioManager::Update(float dt) {
    // The frame step has moved the back end's voices on already.
    const std::vector<SoundPtr> live(sounds.begin(), sounds.end());
    for (const SoundPtr& sound : live) sound->Update();
}
