#pragma once
// Sound playback behind one interface, so the game plays sounds by resource name ("Sound/deal")
// whether a real mixer or nothing at all is behind it.
//
// A voice is one playing instance of a sound. A voice that has played to its end (not looping)
// stops playing but stays known, reporting its position as the sound's length, until Stop
// releases it: that is how callers see that a sound has finished. Update(dt) is called once a
// frame by the owner of the sounds with the frame time.
//
// An unknown sound name is logged as an error naming the sound and the folder searched; Play
// then returns NoVoice and nothing breaks.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

using VoiceId = std::uint32_t;
inline constexpr VoiceId NoVoice = 0;

class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    // Loads a sound ahead of its first Play; false (and a log line) when there is no such sound.
    virtual bool Load(std::string_view name) = 0;
    // Length in seconds of a loaded or loadable sound, 0 for an unknown one.
    [[nodiscard]] virtual double Length(std::string_view name) = 0;
    virtual VoiceId Play(std::string_view name, bool loop, float volume) = 0;
    // Ends the voice and forgets it; unknown voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    [[nodiscard]] virtual bool IsPlaying(VoiceId voice) const = 0;
    // Play position in seconds; the sound's length once a non-looping voice has finished.
    [[nodiscard]] virtual double Position(VoiceId voice) const = 0;
    virtual void Seek(VoiceId voice, double seconds) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Update(float dt) = 0;
};

// Plays nothing, but keeps time: its voices advance by Update's dt and finish after the length
// read from the WAV header, exactly as audible ones would.
class SilentSoundBackend : public SoundBackend {
public:
    bool Load(std::string_view name) override;
    [[nodiscard]] double Length(std::string_view name) override;
    VoiceId Play(std::string_view name, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    [[nodiscard]] double Position(VoiceId voice) const override;
    void Seek(VoiceId voice, double seconds) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Update(float dt) override;

    [[nodiscard]] float Volume(VoiceId voice) const;
    [[nodiscard]] std::size_t VoiceCount() const { return voices_.size(); }

private:
    struct Voice {
        double length = 0;
        double position = 0;
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };
    [[nodiscard]] const Voice* FindVoice(VoiceId voice) const;
    [[nodiscard]] Voice* FindVoice(VoiceId voice);

    std::map<std::string, double, std::less<>> lengths_;
    std::map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
};

// The back end in use; a SilentSoundBackend until the front end installs another. Setting null
// restores a fresh silent one.
[[nodiscard]] SoundBackend& GetSoundBackend();
void SetSoundBackend(std::unique_ptr<SoundBackend> backend);

}  // namespace engine
