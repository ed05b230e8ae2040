#pragma once
// One sound effect while it plays: made by the audio service for a name, played once on a player
// of its own, and released by the service when it has played to its end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Sound.h"
#include "table/SoundPlayer.h"

class AudioManager;

// What a sound plays: the resource name and its length in seconds.
struct SoundClip {
    std::string name;
    double length = 0;
};

class Sound : public std::enable_shared_from_this<Sound> {
public:
    // Throws engine::ResourceError naming the sound and the folder searched when no file exists.
    explicit Sound(std::string newName);

    AudioManager* audioManager = nullptr;
    std::string name;
    SoundClip clip;
    SoundPlayer* source = nullptr;
    std::vector<std::function<void(Sound&)>> callback;
    bool loop = false;
    bool interrupts = false;
    std::vector<std::weak_ptr<Sound>> interruptedSounds;

    // Play position over the clip's length; 0 without a player.
    [[nodiscard]] float progress() const;
    [[nodiscard]] bool finished() const;
    [[nodiscard]] bool playing() const;
    // True registers the sound again (with a new player if it lost its own), then plays or pauses.
    void SetPlaying(bool value);

    void PlayOrPause(bool play, bool pauseOthers);
    // Called once a frame by the service; a sound that has reached its end finishes.
    void Update();
    void Finish();
    void Reset();
};

using SoundPtr = std::shared_ptr<Sound>;
