/*
 * Checks the welcome popup's day picture and its closing callback. The fixture fixes the time,
 * fills the list of day pictures and gives the animator a one-second clip with two events. Popup
 * picks the picture from the login run and starts the clip, and the clip's "finish" event ends the
 * showing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Image.h"
#include "engine/io/Clock.h"
#include "engine/time/AnimationClip.h"
#include "engine/time/Animator.h"
#include "flow/PopupFixture.h"
#include "pages/WelcomeManager.h"
#include "platform/AnimatorCallback.h"

namespace {

constexpr engine::Ticks Day = 24 * 3600 * engine::TicksPerSecond;

class WelcomeManagerTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        engine::Clock::Get().SetNow(engine::MakeTicks(2025, 3, 10, 12));
        engine::GameObject* object = engine::Scene::Get().Create("Welcome");
        object->SetActive(false);
        welcome = object->AddComponent<WelcomeManager>();
        // The index in the list equals the day in the name, so an expected "day3" also proves that
        // entry 3 was chosen.
        for (int day = 0; day <= WelcomeManager::LastDay; ++day) welcome->DaySprite.push_back("day" + std::to_string(day));
        welcome->DayNum = object->AddChild("DayNum")->AddComponent<engine::Image>();
        welcome->triggers = object->AddComponent<AnimatorCallback>();
        welcome->WelcomeAnimation = object->AddComponent<engine::Animator>();
        auto clip = std::make_shared<engine::AnimationClip>(WelcomeManager::ShowState, 1.0f);
        clip->AddEvent(0.5f, "halfway").AddEvent(1.0f, "finish");
        welcome->WelcomeAnimation->AddState(WelcomeManager::ShowState, clip);
    }
    static void LoginRun(int days) {
        // The extra half day keeps a run clear of a day boundary. With the time fixed at noon on
        // 10 March, 3 days puts the start at midnight on 7 March, 3.5 days back, and the expected
        // picture is day3.
        Game().BeginContinusLogin = engine::Clock::Get().Now() - days * Day - Day / 2;
    }

    WelcomeManager* welcome = nullptr;
};

struct DayCase {
    int loginDays;
    const char* picture;
};

class WelcomeDays : public WelcomeManagerTest, public testing::WithParamInterface<DayCase> {};

TEST_P(WelcomeDays, PictureFollowsTheLoginRunUpToTheLastDay) {
    LoginRun(GetParam().loginDays);
    welcome->Popup({});
    EXPECT_EQ(welcome->DayNum->sprite, GetParam().picture);
}

// A run of 14 days still shows day10: past the end of the list the last picture stays.
INSTANTIATE_TEST_SUITE_P(Runs, WelcomeDays,
                         testing::Values(DayCase{0, "day0"}, DayCase{3, "day3"}, DayCase{10, "day10"},
                                         DayCase{14, "day10"}));

TEST_F(WelcomeManagerTest, CallbackRunsOnceWhenTheAnimationSaysFinish) {
    int called = 0;
    welcome->Popup([&] { ++called; });
    EXPECT_TRUE(welcome->gameObject()->activeSelf());
    EXPECT_TRUE(welcome->WelcomeAnimation->IsInState(WelcomeManager::ShowState));
    Advance(0.8f);  // past "halfway", which is not the end
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(welcome->gameObject()->activeSelf());
    Advance(0.3f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(welcome->gameObject()->activeSelf());
    Advance(2);
    EXPECT_EQ(called, 1);
}

TEST_F(WelcomeManagerTest, MissingPictureIsReportedNotFatal) {
    // Only day0 to day2 remain, so day 5 has no entry. The picture must end up empty and the log
    // must name the day.
    welcome->DaySprite.resize(3);
    LoginRun(5);
    welcome->Popup({});
    EXPECT_EQ(welcome->DayNum->sprite, "");
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("login day 5")));
}

}  // namespace
