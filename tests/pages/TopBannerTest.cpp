/*
 * Checks the top banner's move count and its clock through the banner's own calls. The fixture
 * hangs a step label and a timer with its own label under one banner, and the clock tests move
 * time with Advance. Two values are kept apart: the label a player sees, and Time(), which is
 * expected to stay 0 until StopTimer records it.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "pages/TopBanner.h"

namespace {

class TopBannerTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::GameObject* root = Make("TopBanner");
        banner = root->AddComponent<TopBanner>();
        banner->Step = MakeText("Step", root);
        banner->Counter = Make("Timer", root)->AddComponent<TimeCounter>();
        banner->Counter->Counter = MakeText("Text", banner->Counter->gameObject());
    }

    TopBanner* banner = nullptr;
};

TEST_F(TopBannerTest, StepCounterShowsTheMoveCount) {
    // The new count is built from the getter, so the two calls reach 2 only if the count starts at
    // 0 and each set is read back.
    banner->SetStepCounter(banner->StepCounter() + 1);
    banner->SetStepCounter(banner->StepCounter() + 1);
    EXPECT_EQ(banner->StepCounter(), 2);
    EXPECT_EQ(banner->Step->text, "2");
    banner->SetStepCounter(137);
    EXPECT_EQ(banner->Step->text, "137");
}

TEST_F(TopBannerTest, TimeIsTheClockRecordedAtStop) {
    banner->StartTimer();
    Advance(4.25f);
    EXPECT_EQ(banner->Time(), 0) << "nothing is recorded while the clock runs";
    banner->StopTimer();
    EXPECT_NEAR(banner->Time(), 4.25f, 0.02f);
}

TEST_F(TopBannerTest, ResetClearsMovesAndClock) {
    banner->SetStepCounter(12);
    banner->StartTimer();
    Advance(3.5f);
    banner->StopTimer();
    banner->Reset();
    EXPECT_EQ(banner->StepCounter(), 0);
    EXPECT_EQ(banner->Step->text, "0");
    EXPECT_EQ(banner->Counter->Counter->text, "00:00");
    EXPECT_EQ(banner->Time(), 0);
}

// The clock of a deal left while it ran went on counting on the next deal before its first move.
TEST_F(TopBannerTest, ResetWhileTheClockRunsLeavesItAtZeroUntilTheNextStart) {
    banner->StartTimer();
    Advance(3.5f);
    banner->Reset();
    // These 5 idle seconds are the point of the test: a clock still running after Reset would move
    // the label off 00:00.
    Advance(5);
    EXPECT_EQ(banner->Counter->Counter->text, "00:00");
    banner->StartTimer();
    Advance(2.1f);
    EXPECT_EQ(banner->Counter->Counter->text, "00:02");
}

}  // namespace
