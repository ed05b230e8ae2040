/*
 * Plays named sounds through AudioManager and checks which of them stay in its live set, how many
 * players its game object carries and what reached the backend. The fixture resets the engine and
 * installs a SoundFolder before each test. Run then moves engine time on in 0.01 s steps, which is
 * what lets a sound reach its end. The tests follow a sound from PlayNewSound to that end, and
 * cover muting, pausing, interrupting, a missing name and StopAll.
 */
#include <gtest/gtest.h>

#include "engine/FrameStep.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "support/LogCapture.h"
#include "table/AudioManager.h"
#include "table/SoundFolder.h"
#include "table/SoundPlayer.h"

namespace {

class AudioManagerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngine();
        sounds.Install();
    }
    // Members are destroyed after TearDown, so the engine is reset while the sound folder still
    // exists.
    void TearDown() override { engine::ResetEngine(); }

    static void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.01f) engine::Step(0.01f);
    }
    static int Players() { return static_cast<int>(AudioManager::Instance()->gameObject()->GetComponents<SoundPlayer>().size()); }

    SoundFolder sounds{0.1};
};

TEST_F(AudioManagerTest, FinishedSoundLeavesTheLiveSetAndLosesItsPlayer) {
    AudioManager* audio = AudioManager::Instance();
    SoundPtr sound = audio->PlayNewSound("card_flip");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->name, "Sound/card_flip");
    EXPECT_TRUE(sound->playing());
    EXPECT_EQ(audio->sounds.size(), 1u);
    Run(0.05f);
    EXPECT_TRUE(audio->sounds.contains(sound)) << "half-way through it is still live";
    Run(0.1f);
    EXPECT_FALSE(audio->sounds.contains(sound));
    // The test's own handle outlives the sound's place in the live set, so its cleared source can
    // still be read.
    EXPECT_EQ(sound->source, nullptr);
    EXPECT_EQ(Players(), 0);
}

TEST_F(AudioManagerTest, MutedServiceMakesNoSound) {
    AudioManager* audio = AudioManager::Instance();
    audio->IsMute = true;
    EXPECT_EQ(audio->PlayNewSound("card_flip"), nullptr);
    EXPECT_TRUE(audio->sounds.empty());
    EXPECT_TRUE(sounds.backend->played.empty());
    EXPECT_EQ(Players(), 0);
}

TEST_F(AudioManagerTest, TwoRequestsForOneNamePlayOnTwoPlayers) {
    AudioManager* audio = AudioManager::Instance();
    SoundPtr first = audio->PlayNewSound("deal");
    SoundPtr second = audio->PlayNewSound("deal");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->source, second->source);
    EXPECT_EQ(audio->sounds.size(), 2u);
    EXPECT_EQ(sounds.backend->played, (std::vector<std::string>{"Sound/deal", "Sound/deal"}));
}

TEST_F(AudioManagerTest, PlayingAgainWhilePlayingPausesTheSound) {
    SoundPtr sound = AudioManager::Instance()->PlayNewSound("card_move");
    ASSERT_NE(sound, nullptr);
    // SetPlaying(true) on a sound that is already playing acts as a toggle and pauses it.
    sound->SetPlaying(true);
    EXPECT_FALSE(sound->playing());
    Run(0.3f);
    EXPECT_TRUE(AudioManager::Instance()->sounds.contains(sound)) << "a paused sound never reaches its end";
}

TEST_F(AudioManagerTest, InterruptingSoundPausesOthersUntilItFinishes) {
    AudioManager* audio = AudioManager::Instance();
    sounds.Write("long", 1.0);
    SoundPtr background = audio->PlayNewSound("long");
    SoundPtr interrupting = audio->PlayNewSound("card_flip", false, true);
    EXPECT_FALSE(background->playing());
    // 0.15 s outlasts the interrupting sound's 0.1 s but leaves most of the background's 1 s, so
    // the background has resumed and not yet ended.
    Run(0.15f);
    EXPECT_FALSE(audio->sounds.contains(interrupting));
    EXPECT_TRUE(background->playing());
}

TEST_F(AudioManagerTest, MissingSoundIsReportedByNameAndNothingIsRegistered) {
    LogCapture log;
    EXPECT_EQ(AudioManager::Instance()->PlayNewSound("no_such_sound"), nullptr);
    EXPECT_TRUE(AudioManager::Instance()->sounds.empty());
    const std::vector<std::string> lines = log.Errors();
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // logged.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Sound/no_such_sound"), std::string::npos) << lines.back();
}

TEST_F(AudioManagerTest, StopAllFinishesEveryLiveSound) {
    AudioManager* audio = AudioManager::Instance();
    audio->PlayNewSound("deal");
    audio->PlayNewSound("card_flip");
    audio->StopAll();
    EXPECT_TRUE(audio->sounds.empty());
}

}  // namespace
