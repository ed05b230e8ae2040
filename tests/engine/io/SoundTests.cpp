/*
 * Builds small WAV files byte by byte and checks that their headers are read correctly and that
 * the silent backend keeps time by them. The fixture points BakedAssets at a temporary folder and
 * writes two sounds of known length; ReadWavInfo and the backend then find them by name. Time
 * passes only through Update calls, so positions and endings are exact without waiting. The last
 * test covers the process-wide backend slot instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/LogCapture.h"
#include "engine/io/BakedAssets.h"
#include "engine/io/ResourceError.h"
#include "engine/io/Sound.h"
#include "engine/io/TempFolder.h"
#include "engine/io/WavInfo.h"

using namespace engine;
using namespace std::string_literals;
using testing::HasSubstr;

namespace {

// Appends the lowest byte first, as RIFF files store numbers: 16 becomes 10 00 00 00 in
// hexadecimal. The shift binds tighter than the mask, so each round keeps one byte.
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 0xff);
}
void Put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

// A silent PCM WAV, with an odd-sized chunk before the data as editors like to add.
std::string MakeWav(int sampleRate, int channels, int bits, std::uint32_t frames) {
    // A frame holds one sample per channel: 4000 frames of 16-bit mono take 4000 * 1 * 2 = 8000
    // bytes. The division is whole, so bits must be a multiple of 8.
    const std::uint32_t dataBytes = frames * channels * (bits / 8);
    std::string chunks = "fmt ";
    // Size of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    Put32(chunks, 16);
    Put16(chunks, 1);
    Put16(chunks, static_cast<std::uint16_t>(channels));
    Put32(chunks, sampleRate);
    // Bytes per second, then bytes per frame; 8000 Hz 16-bit mono gives 16000 and 2.
    Put32(chunks, sampleRate * channels * bits / 8);
    Put16(chunks, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(chunks, static_cast<std::uint16_t>(bits));
    chunks += "LIST";
    // The size is the odd 3, while the chunk takes four bytes: RIFF pads to an even length without
    // counting the pad. A reader that forgets it looks for the next chunk one byte too early and
    // misses "data".
    Put32(chunks, 3);
    chunks += std::string("abc") + '\0';
    chunks += "data";
    Put32(chunks, dataBytes);
    chunks += std::string(dataBytes, '\0');
    std::string wav = "RIFF";
    // The RIFF size leaves out its own eight bytes but includes the four of "WAVE".
    Put32(wav, static_cast<std::uint32_t>(4 + chunks.size()));
    return wav + "WAVE" + chunks;
}

class SoundTest : public testing::Test {
protected:
    void SetUp() override {
        // Must come first, because Write asks BakedAssets for the file's path, and the Sound
        // folder must exist before a stream can create files in it.
        BakedAssets::SetFolder(baked.path());
        std::filesystem::create_directories(baked.path() / "Sound");
        Write("Sound/card_flip", MakeWav(8000, 1, 16, 4000));  // 0.5 s
        Write("Sound/deal", MakeWav(22050, 2, 8, 22050));     // 1 s
    }
    void TearDown() override { BakedAssets::ResetFolder(); }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(BakedAssets::SoundFile(name), std::ios::binary) << bytes;
    }

    TempFolder baked;
    SilentSoundBackend sound;
};

TEST_F(SoundTest, WavLengthComesFromTheHeader) {
    const auto info = ReadWavInfo(BakedAssets::SoundFile("Sound/deal"));
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.sampleRate, 22050);
    EXPECT_EQ(info.bitsPerSample, 8);
    // The data is 44100 bytes of 8-bit stereo, so a count of bytes or single samples would give
    // twice this number.
    EXPECT_EQ(info.frames, 22050u);
    EXPECT_DOUBLE_EQ(sound.Length("Sound/card_flip"), 0.5);
    EXPECT_DOUBLE_EQ(sound.Length("Sound/deal"), 1.0);
}

TEST_F(SoundTest, BrokenWavFilesNameTheFile) {
    // The cut at 44 falls right after the LIST header: 12 bytes of RIFF header, 24 of format chunk
    // and 8 of LIST header. The literal with zero bytes needs the s suffix, or it would end at the
    // first of them.
    const std::string wav = MakeWav(8000, 1, 16, 10);
    const struct {
        const char* name;
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"Sound/text", "hello, not a sound", "not a RIFF/WAVE"},
        {"Sound/cut", wav.substr(0, 44), "no \"data\" chunk"},
        {"Sound/noformat", "RIFF\x10\0\0\0WAVEdata\x04\0\0\0\0\0\0\0"s, "no usable \"fmt \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.bytes);
        try {
            (void)ReadWavInfo(BakedAssets::SoundFile(c.name));
            FAIL() << "no error";
        } catch (const ResourceError& e) {
            EXPECT_THAT(e.what(), HasSubstr(BakedAssets::SoundFile(c.name).string()));
            EXPECT_THAT(e.what(), HasSubstr(c.problem));
        }
    }
}

TEST_F(SoundTest, SilentVoiceFinishesAfterTheSoundsLength) {
    const VoiceId voice = sound.Play("Sound/card_flip", false, 0.8f);
    ASSERT_NE(voice, NoVoice);
    EXPECT_TRUE(sound.IsPlaying(voice));
    EXPECT_FLOAT_EQ(sound.Volume(voice), 0.8f);

    sound.Update(0.3f);
    EXPECT_TRUE(sound.IsPlaying(voice));
    EXPECT_NEAR(sound.Position(voice), 0.3, 1e-6);
    // 0.6 s is past the end of the 0.5 s sound, so the position stops at 0.5 and the voice stays
    // known until Stop.
    sound.Update(0.3f);
    EXPECT_FALSE(sound.IsPlaying(voice));
    EXPECT_DOUBLE_EQ(sound.Position(voice), 0.5);  // reports its end until released

    sound.Stop(voice);
    EXPECT_EQ(sound.VoiceCount(), 0u);
    EXPECT_DOUBLE_EQ(sound.Position(voice), 0);
}

TEST_F(SoundTest, PausedVoicesHoldAndLoopingVoicesWrap) {
    const VoiceId paused = sound.Play("Sound/card_flip", false, 1);
    const VoiceId looping = sound.Play("Sound/card_flip", true, 1);
    EXPECT_NE(paused, looping);
    sound.Pause(paused);
    // Together 0.8 s: the looping voice wraps once and stands at 0.3, while the paused one has not
    // moved from 0.
    sound.Update(0.4f);
    sound.Update(0.4f);
    EXPECT_FALSE(sound.IsPlaying(paused));
    EXPECT_DOUBLE_EQ(sound.Position(paused), 0);
    EXPECT_TRUE(sound.IsPlaying(looping));
    EXPECT_NEAR(sound.Position(looping), 0.3, 1e-6);

    sound.Resume(paused);
    // From 0.45 the first update already passes the end. The other voice goes from 0.3 to 0.4 and
    // then, no longer looping, stops at 0.5 instead of wrapping.
    sound.Seek(paused, 0.45);
    sound.SetLoop(looping, false);
    sound.Update(0.1f);
    sound.Update(0.2f);
    EXPECT_FALSE(sound.IsPlaying(paused));
    EXPECT_FALSE(sound.IsPlaying(looping));
    EXPECT_DOUBLE_EQ(sound.Position(looping), 0.5);
}

TEST_F(SoundTest, UnknownSoundIsLoggedByName) {
    LogCapture log;
    EXPECT_EQ(sound.Play("Sound/no_such_sound", false, 1), NoVoice);
    EXPECT_FALSE(sound.Load("Sound/no_such_sound"));
    EXPECT_EQ(sound.VoiceCount(), 0u);
    // One line from Play and one from Load; neither throws.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Error);
    EXPECT_THAT(log.lines[0].text, HasSubstr("Sound/no_such_sound"));
    EXPECT_THAT(log.lines[0].text, HasSubstr(baked.path().string()));
}

TEST(SoundSlotTest, InstalledBackendIsUsedUntilCleared) {
    auto installed = std::make_unique<SilentSoundBackend>();
    // Taken before the move, which leaves the unique_ptr empty.
    SoundBackend* expected = installed.get();
    SetSoundBackend(std::move(installed));
    EXPECT_EQ(&GetSoundBackend(), expected);
    // Clearing the slot brings back a silent backend, so there is still an object for the returned
    // reference.
    SetSoundBackend(nullptr);
    EXPECT_NE(&GetSoundBackend(), expected);
    EXPECT_NE(dynamic_cast<SilentSoundBackend*>(&GetSoundBackend()), nullptr);
}

}  // namespace
