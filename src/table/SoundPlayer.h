#pragma once
// The player of one sound, a component on the audio service's object, over a voice of the
// engine's sound back end. The voice is made on the first Play and ended with the player.
#include <string>

#include "engine/core/Component.h"
#include "engine/io/Sound.h"

class SoundPlayer : public engine::Component {
public:
    std::string clip;
    bool loop = false;

    void Play();
    void Pause();
    [[nodiscard]] bool isPlaying() const;
    // Seconds played; 0 before the first Play.
    [[nodiscard]] double time() const;
    void SetTime(double seconds);
    void SetLoop(bool value);

    void OnDestroy() override;

private:
    engine::VoiceId voice_ = engine::NoVoice;
};
