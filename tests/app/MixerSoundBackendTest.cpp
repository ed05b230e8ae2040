// The SDL_mixer back end on SDL's dummy audio driver: voices get channels, keep the silent back
// end's time, and pause, seek, change volume and stop on their own channel.
#include <cstdint>
#include <fstream>

#include <gtest/gtest.h>

#include "DemoScene.h"
#include "app/MixerSoundBackend.h"
#include "app/SdlLibraries.h"
#include "engine/io/BakedAssets.h"
#include "engine/io/TempFolder.h"

namespace {

// A 16-bit mono PCM file of the given length filled with a square wave.
void WriteWav(const std::filesystem::path& file, double seconds, int rate = 22050) {
    // The product is cut to a whole number of samples: 0.5 s at 22050 Hz gives 11025 samples,
    // hence 22050 data bytes at two bytes each.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Both writers copy the value's bytes as they lie in memory, while WAV fields are
    // little-endian, so the file comes out right on a little-endian host.
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of format chunk and 8
    // of data header make 36, plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The sign flips after 50 samples, so one wave takes 100: 220.5 Hz at the default rate. The
    // cast keeps the bit pattern of the negative value.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 50) % 2 ? 4000 : -4000));
}

// The hint has to be set before SDL opens its audio. The fixture passes this function's result to
// the libraries_ constructor, which guarantees that order.
app::SdlParts DummyAudio() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    return {.audio = true};
}

class MixerSoundBackendTest : public ::testing::Test {
protected:
    MixerSoundBackendTest() {
        // The members already exist here, so SDL audio is up. The file and the baked folder come
        // before Open() so that "Sound/beep" can be found.
        std::filesystem::create_directories(folder_.path() / "Sound");
        WriteWav(folder_.path() / "Sound" / "beep.wav", 0.5);
        engine::BakedAssets::SetFolder(folder_.path());
        backend_ = app::MixerSoundBackend::Open();
    }
    ~MixerSoundBackendTest() override {
        // The back end goes first, while the baked folder is still set and SDL and the temporary
        // folder still exist.
        backend_.reset();
        engine::BakedAssets::ResetFolder();
    }

    apptest::FreshEngine engine_;
    engine::TempFolder folder_{"app-sound"};
    app::SdlLibraries libraries_{DummyAudio()};
    // Declared after libraries_, so it is also destroyed before SDL shuts down. It may be null
    // after Open(), which is why the tests assert it first.
    std::unique_ptr<app::MixerSoundBackend> backend_;
};

TEST_F(MixerSoundBackendTest, AVoicePlaysOnAChannelAndFinishesWithTheClock) {
    ASSERT_TRUE(backend_);
    EXPECT_NEAR(backend_->Length("Sound/beep"), 0.5, 1e-3);
    const auto voice = backend_->Play("Sound/beep", false, 1);
    ASSERT_NE(voice, engine::NoVoice);
    const int channel = backend_->ChannelOf(voice);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Playing(channel), 1);
    EXPECT_TRUE(backend_->IsPlaying(voice));

    // Time passes through Update() alone, so nothing waits: 0.2 s and then 0.5 s add up to 0.7 s,
    // past the 0.5 s sound, and the position stops at 0.5.
    backend_->Update(0.2f);
    EXPECT_NEAR(backend_->Position(voice), 0.2, 1e-4);
    backend_->Update(0.5f);
    EXPECT_FALSE(backend_->IsPlaying(voice));
    EXPECT_NEAR(backend_->Position(voice), 0.5, 1e-3) << "a finished voice reports the sound's length";
}

TEST_F(MixerSoundBackendTest, PauseVolumeSeekAndStopActOnTheVoicesChannel) {
    ASSERT_TRUE(backend_);
    const auto voice = backend_->Play("Sound/beep", true, 1);
    const auto other = backend_->Play("Sound/beep", false, 1);
    const int channel = backend_->ChannelOf(voice);
    ASSERT_GE(channel, 0);
    ASSERT_NE(channel, backend_->ChannelOf(other));

    backend_->Pause(voice);
    // SDL_mixer still counts a paused channel as playing, so the pause is read with Mix_Paused.
    EXPECT_EQ(Mix_Paused(channel), 1);
    EXPECT_FALSE(backend_->IsPlaying(voice));
    backend_->Resume(voice);
    EXPECT_EQ(Mix_Paused(channel), 0);

    backend_->SetVolume(voice, 0.5f);
    // A volume of -1 asks without changing anything. Half of MIX_MAX_VOLUME, 128, is 64.
    EXPECT_EQ(Mix_Volume(backend_->ChannelOf(voice), -1), MIX_MAX_VOLUME / 2);

    // The channel is asked for again after the seek, because the voice keeps its id but need not
    // keep its channel.
    backend_->Seek(voice, 0.3);
    EXPECT_NEAR(backend_->Position(voice), 0.3, 1e-4);
    ASSERT_GE(backend_->ChannelOf(voice), 0) << "the rest of the sound plays on";
    EXPECT_EQ(Mix_Playing(backend_->ChannelOf(voice)), 1);
    EXPECT_EQ(Mix_Volume(backend_->ChannelOf(voice), -1), MIX_MAX_VOLUME / 2) << "the volume stays after a seek";

    // Remembered before Stop(), since ChannelOf() answers -1 for the voice afterwards and the
    // channel's silence could no longer be checked.
    const int seekChannel = backend_->ChannelOf(voice);
    backend_->Stop(voice);
    EXPECT_EQ(backend_->ChannelOf(voice), -1);
    EXPECT_EQ(Mix_Playing(seekChannel), 0);
    EXPECT_EQ(Mix_Playing(backend_->ChannelOf(other)), 1) << "the other voice is untouched";
}

TEST_F(MixerSoundBackendTest, UnknownSoundsPlayNothing) {
    ASSERT_TRUE(backend_);
    EXPECT_FALSE(backend_->Load("Sound/missing"));
    EXPECT_EQ(backend_->Play("Sound/missing", false, 1), engine::NoVoice);
    EXPECT_EQ(backend_->Length("Sound/missing"), 0);
    // No voice was started in this test, so the id belongs to none. Both calls must simply do
    // nothing.
    backend_->Stop(12345);
    backend_->Update(0.1f);
}

}  // namespace
