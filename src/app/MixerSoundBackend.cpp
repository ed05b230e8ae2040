/*
 * Plays sounds on SDL_mixer while clock_, a silent back end, decides what the game is told about
 * time. Each voice has the same id in clock_ and in voices_; every change goes to both, and
 * positions and endings are read from clock_ alone. channelOwners_ records which voice last
 * started on a channel, because the mixer reuses channels whose sound has ended. A voice without a
 * channel is simply silent and otherwise behaves as usual.
 */
#include "app/MixerSoundBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/io/BakedAssets.h"
#include "engine/io/Log.h"

namespace app {
namespace {

constexpr int MixerChannels = 32;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64; values outside the range are clamped
// first.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerSoundBackend> MixerSoundBackend::Open() {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::Log::Error(std::string("no sound: cannot open the audio device: ") + Mix_GetError());
        return nullptr;
    }
    // Built only after the device has opened, so the destructor's Mix_CloseAudio always matches a
    // successful open.
    std::unique_ptr<MixerSoundBackend> backend(new MixerSoundBackend());
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&backend->frequency_, &format, &channels);
    // One frame is a sample for every channel: 16-bit stereo gives 2 * 2 = 4 bytes.
    backend->bytesPerFrame_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    Mix_AllocateChannels(MixerChannels);
    return backend;
}

MixerSoundBackend::~MixerSoundBackend() {
    // Channels still read the chunks; silence them before the chunks go.
    Mix_HaltChannel(-1);
    // Voices go before chunks because their tails point into the chunks' sample memory.
    voices_.clear();
    chunks_.clear();
    Mix_CloseAudio();
}

bool MixerSoundBackend::Load(std::string_view name) {
    // Success means the name is in chunks_, and nothing removes it before the destructor. Play,
    // PlayFrom and Update rely on that when they use find() without checking the result.
    if (chunks_.contains(name)) return true;
    if (!clock_.Load(name)) return false;
    const auto file = engine::BakedAssets::SoundFile(name);
    ChunkPtr chunk{Mix_LoadWAV(file.string().c_str())};
    if (!chunk) {
        engine::Log::Error("sound '" + std::string(name) + "': cannot load " + file.string() + ": " + Mix_GetError());
        return false;
    }
    chunks_.emplace(std::string(name), std::move(chunk));
    return true;
}

double MixerSoundBackend::Length(std::string_view name) { return clock_.Length(name); }

engine::VoiceId MixerSoundBackend::Play(std::string_view name, bool loop, float volume) {
    if (!Load(name)) return engine::NoVoice;
    const engine::VoiceId id = clock_.Play(name, loop, volume);
    Voice& voice = voices_[id];
    voice.name = std::string(name);
    voice.loop = loop;
    voice.volume = volume;
    StartChannel(id, voice, chunks_.find(name)->second.get(), loop);
    return id;
}

void MixerSoundBackend::StartChannel(engine::VoiceId id, Voice& voice, Mix_Chunk* chunk, bool loop) {
    // Gives up the voice's own channel first, so a restart cannot leave its old sound playing
    // beside the new one.
    ReleaseChannel(voice);
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        engine::Log::Warn("sound '" + voice.name + "': no free mixer channel; it plays silently");
        return;
    }
    // The mixer may hand out a channel whose earlier voice has ended but still remembers it. That
    // voice must forget the number, or a later Stop or Pause on it would hit the new sound.
    if (const auto previous = channelOwners_.find(channel); previous != channelOwners_.end())
        if (Voice* loser = FindVoice(previous->second)) loser->channel = -1;
    channelOwners_[channel] = id;
    voice.channel = channel;
    Mix_Volume(channel, MixerVolume(voice.volume));
    // A channel starts out running, so a voice moved by Seek while paused has to be paused again.
    if (voice.paused) Mix_Pause(channel);
}

void MixerSoundBackend::ReleaseChannel(Voice& voice) {
    // The check matters beyond saving work: Mix_HaltChannel(-1) would halt every channel.
    if (voice.channel < 0) return;
    Mix_HaltChannel(voice.channel);
    channelOwners_.erase(voice.channel);
    voice.channel = -1;
}

void MixerSoundBackend::Stop(engine::VoiceId id) {
    if (Voice* voice = FindVoice(id)) {
        ReleaseChannel(*voice);
        voices_.erase(id);
    }
    clock_.Stop(id);
}

void MixerSoundBackend::Pause(engine::VoiceId id) {
    clock_.Pause(id);
    if (Voice* voice = FindVoice(id)) {
        voice->paused = true;
        if (voice->channel >= 0) Mix_Pause(voice->channel);
    }
}

void MixerSoundBackend::Resume(engine::VoiceId id) {
    clock_.Resume(id);
    if (Voice* voice = FindVoice(id)) {
        voice->paused = false;
        if (voice->channel >= 0) Mix_Resume(voice->channel);
    }
}

bool MixerSoundBackend::IsPlaying(engine::VoiceId voice) const { return clock_.IsPlaying(voice); }

double MixerSoundBackend::Position(engine::VoiceId voice) const { return clock_.Position(voice); }

void MixerSoundBackend::Seek(engine::VoiceId id, double seconds) {
    clock_.Seek(id, seconds);
    // Takes the position back from the clock instead of using the argument, so the sound follows
    // whatever place the clock settled on.
    if (Voice* voice = FindVoice(id)) PlayFrom(id, *voice, clock_.Position(id));
}

void MixerSoundBackend::PlayFrom(engine::VoiceId id, Voice& voice, double seconds) {
    Mix_Chunk* whole = chunks_.find(voice.name)->second.get();
    const auto frame = static_cast<Uint32>(std::max(0.0, std::floor(seconds * frequency_)));
    // At 44100 Hz and 4 bytes a frame, 1.5 seconds is frame 66150 and offset 264600. Counting in
    // whole frames keeps the samples aligned, and min stops an offset past the end.
    const Uint32 offset = std::min(whole->alen, frame * static_cast<Uint32>(bytesPerFrame_));
    // Halted first: the channel may still be reading the old tail, which goes next.
    ReleaseChannel(voice);
    // Mix_QuickLoad_RAW does not copy the samples; the tail reads straight from the whole chunk's
    // buffer.
    voice.tail.reset(Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset));
    // Played once even for a looping voice; when it runs out, Update starts the whole chunk again
    // with endless looping.
    if (voice.tail) StartChannel(id, voice, voice.tail.get(), false);
}

void MixerSoundBackend::SetLoop(engine::VoiceId id, bool loop) {
    clock_.SetLoop(id, loop);
    Voice* voice = FindVoice(id);
    if (!voice || voice->loop == loop) return;
    // Turning looping on needs no more than this flag: the current pass plays out and Update then
    // restarts the voice.
    voice->loop = loop;
    // An endless channel cannot be told to stop at its end: play the rest once instead.
    if (!loop && voice->channel >= 0) PlayFrom(id, *voice, clock_.Position(id));
}

void MixerSoundBackend::SetVolume(engine::VoiceId id, float volume) {
    clock_.SetVolume(id, volume);
    if (Voice* voice = FindVoice(id)) {
        voice->volume = volume;
        if (voice->channel >= 0) Mix_Volume(voice->channel, MixerVolume(volume));
    }
}

void MixerSoundBackend::Update(float dt) {
    clock_.Update(dt);
    // StartChannel changes voices but never adds or removes entries in voices_, so calling it
    // inside this loop is allowed. If it finds no channel it leaves -1, which ends further
    // attempts.
    for (auto& [id, voice] : voices_) {
        // A voice that never got a channel stays silent rather than retrying every frame.
        const bool ranOut = voice.channel >= 0 && Mix_Playing(voice.channel) == 0;
        if (voice.loop && !voice.paused && ranOut)
            StartChannel(id, voice, chunks_.find(voice.name)->second.get(), true);
    }
}

int MixerSoundBackend::ChannelOf(engine::VoiceId id) const {
    const auto it = voices_.find(id);
    return it == voices_.end() ? -1 : it->second.channel;
}

MixerSoundBackend::Voice* MixerSoundBackend::FindVoice(engine::VoiceId id) {
    const auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace app
