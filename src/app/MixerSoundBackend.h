#pragma once
// The engine's sound back end on SDL_mixer: each voice plays on a mixer channel, while the time
// of every voice is kept exactly as the silent back end keeps it (it runs one inside), so the
// game sees the same positions and endings with or without a sound card.
//
// The mixer cannot move a playing chunk or change its loop count, so Seek (and turning looping
// off) plays the rest of the sound from the new place once, and a looping voice whose channel
// ran out is started again from the beginning by Update.
#include <map>
#include <memory>
#include <string>

#include "app/SdlPtr.h"
#include "engine/io/Sound.h"

namespace app {

class MixerSoundBackend final : public engine::SoundBackend {
public:
    // Opens the audio device (SDL's audio part must be started); null, with a log line, when it
    // cannot be opened, and the game then stays with the silent back end.
    static std::unique_ptr<MixerSoundBackend> Open();
    ~MixerSoundBackend() override;
    MixerSoundBackend(const MixerSoundBackend&) = delete;
    MixerSoundBackend& operator=(const MixerSoundBackend&) = delete;

    bool Load(std::string_view name) override;
    [[nodiscard]] double Length(std::string_view name) override;
    engine::VoiceId Play(std::string_view name, bool loop, float volume) override;
    void Stop(engine::VoiceId voice) override;
    void Pause(engine::VoiceId voice) override;
    void Resume(engine::VoiceId voice) override;
    [[nodiscard]] bool IsPlaying(engine::VoiceId voice) const override;
    [[nodiscard]] double Position(engine::VoiceId voice) const override;
    void Seek(engine::VoiceId voice, double seconds) override;
    void SetLoop(engine::VoiceId voice, bool loop) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    void Update(float dt) override;

    // The mixer channel of a voice, -1 when it has none (finished, or no channel was free).
    [[nodiscard]] int ChannelOf(engine::VoiceId voice) const;

private:
    struct Voice {
        std::string name;
        int channel = -1;
        bool loop = false;
        bool paused = false;
        float volume = 1;
        ChunkPtr tail;  // the rest of the sound after a Seek, pointing into the loaded chunk
    };

    MixerSoundBackend() = default;
    [[nodiscard]] Voice* FindVoice(engine::VoiceId voice);
    // Starts a chunk on a free channel for the voice; the channel's earlier voice loses it.
    void StartChannel(engine::VoiceId id, Voice& voice, Mix_Chunk* chunk, bool loop);
    void ReleaseChannel(Voice& voice);
    void PlayFrom(engine::VoiceId id, Voice& voice, double seconds);

    engine::SilentSoundBackend clock_;
    std::map<std::string, ChunkPtr, std::less<>> chunks_;
    std::map<engine::VoiceId, Voice> voices_;
    std::map<int, engine::VoiceId> channelOwners_;
    int frequency_ = 0;
    int bytesPerFrame_ = 0;
};

}  // namespace app
