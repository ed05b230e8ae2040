/*
 * Drives one back-end voice, which exists from the first Play until OnDestroy; outside that span
 * the position reads 0 and playing reads false.
 */
#include "table/SoundPlayer.h"

using engine::GetSoundBackend;

void SoundPlayer::Play() {
    if (voice_ == engine::NoVoice)
        voice_ = GetSoundBackend().Play(clip, loop, 1.0f);
    else
        GetSoundBackend().Resume(voice_);
}

void SoundPlayer::Pause() { GetSoundBackend().Pause(voice_); }

bool SoundPlayer::isPlaying() const { return voice_ != engine::NoVoice && GetSoundBackend().IsPlaying(voice_); }

double SoundPlayer::time() const { return voice_ == engine::NoVoice ? 0 : GetSoundBackend().Position(voice_); }

void SoundPlayer::SetTime(double seconds) { GetSoundBackend().Seek(voice_, seconds); }

void SoundPlayer::SetLoop(bool value) {
    // Kept in the field too, because a voice not yet made takes its loop setting from there in
    // Play.
    loop = value;
    GetSoundBackend().SetLoop(voice_, value);
}

void SoundPlayer::OnDestroy() {
    GetSoundBackend().Stop(voice_);
    voice_ = engine::NoVoice;
}
