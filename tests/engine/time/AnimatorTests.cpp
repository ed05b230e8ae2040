/*
 * Plays clips on a card through simulated frames and checks what comes out: the card's scale, the
 * active flags of its two faces, and the event names. The fixture builds the card with an Animator
 * and a receiver on the same object, so what a clip fires lands in one ordered list. A test calls
 * Play, then Step to let time pass, then compares pose and list. Events sit at fixed clip times,
 * so the step lengths decide which of them a frame passes.
 */
#include <gtest/gtest.h>

#include "TimeFixture.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/time/AnimationEvents.h"
#include "engine/time/Animator.h"

namespace engine::testing {
namespace {

// Keeps the names in order of arrival, so a test can check order, repeats and absence with one
// comparison.
struct Relay : Component, IAnimationEventReceiver {
    void OnAnimationEvent(const std::string& name) override { heard.push_back(name); }
    std::vector<std::string> heard;
};

// A card with a front and a back face, and a turn clip that swaps them half way.
class AnimatorTest : public TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        card = Scene::Get().Create("Card");
        front = card->AddChild("Front");
        front->SetActive(false);
        back = card->AddChild("Back");
        relay = card->AddComponent<Relay>();
        animator = card->AddComponent<Animator>();
        auto idle = std::make_shared<AnimationClip>("Idle", 0.5f);
        auto turn = std::make_shared<AnimationClip>("CardTurn", 0.4f);
        // Times are seconds within the 0.4 s clip. The empty path drives the card itself, whose
        // width reaches 0 at 0.2, just when the faces swap. "start" is added last although its
        // time is 0; the tests expect events by time, not by order of adding.
        turn->AddCurve("", AnimatedProperty::ScaleX, AnimationCurve::Linear({{0, 1}, {0.2f, 0}, {0.4f, 1}}))
            .AddActive("Front", {{0, false}, {0.2f, true}})
            .AddActive("Back", {{0, true}, {0.2f, false}})
            .AddEvent(0.2f, "swap")
            .AddEvent(0.4f, "finished")
            .AddEvent(0, "start");
        // Idle has to be added first: the rebind test expects it as the default state.
        animator->AddState("Idle", idle);
        animator->AddState("CardTurn", turn);
    }
    GameObject* card = nullptr;
    GameObject* front = nullptr;
    GameObject* back = nullptr;
    Relay* relay = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlayedStateMovesPropertiesAndChildrenActiveFlags) {
    animator->Play("CardTurn");
    // Half way from scale 1 at 0 s to scale 0 at 0.2 s gives 0.5; the next step reaches 0.25 s,
    // past the swap.
    Step(0.1f);
    EXPECT_NEAR(card->transform()->localScale().x, 0.5f, 1e-4);
    EXPECT_TRUE(back->activeSelf());
    Step(0.15f);
    EXPECT_TRUE(front->activeSelf());
    EXPECT_FALSE(back->activeSelf());
    Step(1);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1);  // holds the last pose
    EXPECT_EQ(relay->heard, (std::vector<std::string>{"start", "swap", "finished"}));
}

TEST_F(AnimatorTest, EventsPassedOverInOneLongFrameAllFireInOrder) {
    animator->Play("CardTurn");
    Step(2);
    EXPECT_EQ(relay->heard, (std::vector<std::string>{"start", "swap", "finished"}));
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsOnEveryCycle) {
    auto pulse = std::make_shared<AnimationClip>("Pulse", 0.5f, true);
    pulse->AddEvent(0.25f, "beat");
    animator->AddState("Pulse", pulse);
    animator->Play("Pulse");
    // Beats fall at 0.25, 0.75 and 1.25 s, so 1.3 s covers two full cycles and part of a third.
    Step(1.3f);
    EXPECT_EQ(relay->heard, (std::vector<std::string>{"beat", "beat", "beat"}));
}

TEST_F(AnimatorTest, RebindRestoresThePoseFromBeforeTheFirstPlay) {
    // A scale the clip never uses shows that the saved pose comes back, not the clip's own first
    // or last value of 1.
    card->transform()->SetLocalScale({2, 2, 2});
    animator->Play("CardTurn");
    Step(0.3f);
    animator->Rebind();
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 2);
    EXPECT_FALSE(front->activeSelf());
    EXPECT_TRUE(back->activeSelf());
    animator->Update(0);
    EXPECT_EQ(animator->currentState(), "Idle");  // the default state again
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndEventChangingStateStopsTheRest) {
    animator->Play("CardTurn");
    animator->SetEnabled(false);
    Step(0.3f);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1);
    EXPECT_TRUE(relay->heard.empty());
    animator->SetEnabled(true);

    struct Switcher : Component, IAnimationEventReceiver {
        void OnAnimationEvent(const std::string& name) override {
            // Step(1) would pass all three events at once. Leaving CardTurn at "swap" must drop
            // "finished", which was still due in that same frame.
            if (name == "swap") gameObject()->GetComponent<Animator>()->Play("Idle");
        }
    };
    card->AddComponent<Switcher>();
    Step(1);
    EXPECT_EQ(relay->heard, (std::vector<std::string>{"start", "swap"}));
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndIgnored) {
    LogCapture captured;
    animator->Play("CardTurn");
    animator->Play("NoSuchState");
    EXPECT_EQ(animator->currentState(), "CardTurn");
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_NE(captured.lines[0].text.find("NoSuchState"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
