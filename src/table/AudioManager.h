#pragma once
// The one way the game plays sound effects: by name, each request a short-lived Sound of its own
// that is released when it has played to its end. While muted, requests are ignored.
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/Singleton.h"
#include "table/Sound.h"

class AudioManager : public Singleton<AudioManager> {
public:
    bool IsMute = false;
    std::string soundPath = "Sound/";
    std::set<SoundPtr> sounds;

    // Null while muted, and (with an error line naming the sound) when the sound has no file:
    // a missing effect must not break the move that asked for it.
    SoundPtr PlayNewSound(std::string_view soundName, bool loop = false, bool interrupts = false,
                          std::function<void(Sound&)> callback = {});
    // The callback argument is not attached; PlayNewSound's callers never pass one.
    SoundPtr NewSound(std::string_view soundName, bool loop, bool interrupts, std::function<void(Sound&)> callback);
    void RegisterSound(const SoundPtr& sound);
    void StopAll();

    void Update(float dt) override;
};
