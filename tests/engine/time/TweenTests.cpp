/*
 * Checks single tweens: their easing, delay, loops, ways of ending, and the shortcuts that move
 * engine components. Most of the value arithmetic runs on one float of the fixture through
 * TweenValue, which leaves the ease at its default unless a test sets another. A tween ends by
 * reaching its end, by Kill, or with the object it is bound to, and the tests tell these apart by
 * the final value and by whether the completion callback ran. Destroying an object takes effect at
 * the end of a frame, so those tests step before they look.
 */
#include <gtest/gtest.h>

#include "TimeFixture.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenShortcuts.h"

namespace engine::testing {
namespace {

class TweenTest : public TimeTest {
protected:
    TweenPtr TweenValue(float end, float duration) {
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    float value = 0;
};

TEST_F(TweenTest, FloatTweenFollowsTheDefaultEaseAndCompletesOnce) {
    int completions = 0;
    auto tween = TweenValue(10, 1);
    tween->OnComplete([&] { ++completions; });
    Step(0.5f);
    // The default ease gives 1 - (1 - 0.5)^2 = 0.75 of the way to 10.
    EXPECT_NEAR(value, 7.5f, 1e-4);  // out-quad at half time
    EXPECT_TRUE(tween->IsPlaying());
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 10);
    // Goes past the end to show that a finished tween does not complete a second time.
    Step(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    auto tween = TweenValue(10, 1);
    tween->SetDelay(0.5f)->SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0);
    value = 6;  // moved by someone else before the tween starts
    Step(0.5f);
    // The delay ended at 0.5, so a quarter of the way from 6 to 10 is done. A start value taken at
    // creation would give 2.5. Elapsed counts the delay too.
    EXPECT_NEAR(value, 7, 1e-4);
    EXPECT_NEAR(tween->Elapsed(), 0.75, 1e-6);
}

TEST_F(TweenTest, FrameTimesInFloatStepsReachTheEndOnTime) {
    int completions = 0;
    TweenValue(1, 0.3f)->OnComplete([&] { ++completions; });
    // Added up in double, three times 0.1f is slightly less than 0.3f, so an exact comparison
    // would leave the tween a hair short of its end after the third frame.
    Steps(3, 0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        LoopType type;
        int loops;
        float after;
        float expected;
    };
    // At 1.25 the second cycle is a quarter done: Restart gives 2.5 and Yoyo, coming back from 10,
    // gives 7.5. Finished Yoyo loops end at 0 after two cycles and at 10 after three.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.25f, 2.5f}, {LoopType::Restart, 3, 3.0f, 10},
        {LoopType::Yoyo, 3, 1.25f, 7.5f},    {LoopType::Yoyo, 2, 2.0f, 0},
        {LoopType::Yoyo, 3, 3.0f, 10},
    };
    for (const Case& c : cases) {
        // Some cases stop before their last loop. Without the reset, such a tween would go on
        // writing to value during the next case.
        ResetEngine();
        value = 0;
        TweenValue(10, 1)->SetEase(Ease::Linear)->SetLoops(c.loops, c.type);
        Step(c.after);
        EXPECT_NEAR(value, c.expected, 1e-4) << "loops " << c.loops << " after " << c.after;
    }
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 4;
    TweenValue(3, 1)->SetRelative()->SetEase(Ease::Linear);
    Step(1);
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    int completions = 0;
    auto stopped = TweenValue(10, 1);
    stopped->SetEase(Ease::Linear)->OnComplete([&] { ++completions; });
    Step(0.5f);
    stopped->Kill();
    Step(1);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(completions, 0);

    // The second tween starts from the 5 where the first was stopped.
    auto completed = TweenValue(20, 1);
    completed->OnComplete([&] { ++completions; });
    Step(0.1f);
    completed->Kill(true);
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_EQ(completions, 1);
    // Completing a tween that has already ended does nothing, so its callback is not run again.
    completed->Kill(true);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompletingAnEndlessYoyoEndsItAtTheEndOfItsCurrentCycle) {
    int completions = 0;
    auto tween = TweenValue(10, 1);
    // A loop count of -1 never ends by itself, so there is no last cycle for Kill(true) to jump
    // to. It finishes the current one, and since that one runs backwards the value ends at 0, not
    // 10.
    tween->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo)->OnComplete([&] { ++completions; });
    Step(1.5f);  // second cycle, on the way back
    EXPECT_NEAR(value, 5, 1e-4);
    tween->Kill(true);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::Get().ActiveCount(), 0u);
}

TEST_F(TweenTest, CustomCurveReplacesTheEase) {
    // The curve reaches 1 at half time and then stays flat. At 0.25 it gives 0.5, so the value is
    // 5, where a linear ease would give 2.5 and the default one 4.375.
    TweenValue(10, 1)->SetEase(AnimationCurve::Linear({{0, 0}, {0.5f, 1}, {1, 1}}));
    Step(0.25f);
    EXPECT_NEAR(value, 5, 1e-4);
}

TEST_F(TweenTest, CallbackThatThrowsIsLoggedAndTheOthersStillRun) {
    LogCapture captured;
    bool second = false;
    // A second OnComplete adds to the first instead of replacing it, and the first one's exception
    // must not keep it from running.
    TweenValue(1, 0.1f)->OnComplete([] { throw std::out_of_range("index 7"); })->OnComplete([&] { second = true; });
    Step(0.1f);
    EXPECT_TRUE(second);
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_NE(captured.lines[0].text.find("index 7"), std::string::npos);
}

TEST_F(TweenTest, ShortcutsDriveTheirComponents) {
    GameObject* object = Scene::Get().Create("card");
    RectTransform* rect = object->transform();
    auto* image = object->AddComponent<Image>();
    auto* group = object->AddComponent<CanvasGroup>();
    // Starts the fill at 0 so that the tween to 1 has a distance to cover.
    image->SetFillAmount(0);
    DOAnchorPos(rect, {100, -50}, 0.2f);
    DOScale(rect, 2.0f, 0.2f);
    // Delayed by the length of the others: it has not moved when they finish, and the second step
    // then plays it whole.
    DOLocalRotate(rect, {0, 0, 90}, 0.2f)->SetDelay(0.2f);
    DOFade(image, 0.25f, 0.2f);
    DOFade(group, 0, 0.2f);
    DOFillAmount(image, 1, 0.2f);
    Step(0.2f);
    EXPECT_EQ(rect->anchoredPosition(), Vec2(100, -50));
    EXPECT_EQ(rect->localScale(), Vec3(2, 2, 2));
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    EXPECT_FLOAT_EQ(rect->localEulerAngles().z, 0) << "a delayed tween waits";
    Step(0.2f);
    EXPECT_NEAR(rect->localEulerAngles().z, 90, 1e-3);
}

TEST_F(TweenTest, WorldMoveLandsOnTheWorldPointUnderAMovedParent) {
    GameObject* parent = Scene::Get().Create("parent");
    parent->transform()->SetAnchoredPosition({300, 0});
    GameObject* child = parent->AddChild("child");
    // The target is a world point, so the parent's offset of 300 has to be taken out of the
    // child's local position.
    DOMove(child->transform(), {-1, 2, 0}, 0.1f);
    Step(0.1f);
    EXPECT_NEAR(child->transform()->position().x, -1, 1e-4);
    EXPECT_NEAR(child->transform()->position().y, 2, 1e-4);
}

TEST_F(TweenTest, RotationTakesTheShortestWayUnlessAskedForTheFullAngle) {
    GameObject* object = Scene::Get().Create("wheel");
    RectTransform* rect = object->transform();
    rect->SetLocalEulerAngles({0, 0, 350});
    // From 350 the short way to 10 is 20 degrees forwards, so the tween runs to 370 and passes 360
    // at half time. The angle is not wrapped back to 0.
    DOLocalRotate(rect, {0, 0, 10}, 1)->SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(rect->localEulerAngles().z, 360, 1e-3);  // through 0, not back through 180

    GameObject* wheel = Scene::Get().Create("other");
    // This mode keeps the angle as given, more than three full turns backwards, so half time is at
    // -545.
    DOLocalRotate(wheel->transform(), {0, 0, -1090}, 1, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, -545, 1e-3);
}

TEST_F(TweenTest, TweenOfADestroyedObjectEndsQuietly) {
    GameObject* object = Scene::Get().Create("card");
    bool completed = false;
    auto tween = DOScale(object->transform(), 3.0f, 1);
    tween->OnComplete([&] { completed = true; });
    Step(0.5f);
    Destroy(object);
    Step(0.1f);  // removed at the end of this frame
    Step(1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween->IsActive());
    // Asking a tween to complete after its object is gone must not bring the callback back.
    tween->Kill(true);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, OwnerBoundsTheLifeOfATween) {
    Probe* owner = MakeProbe();
    bool completed = false;
    // The tween writes to the fixture's float, not to the owner; the owner only limits how long it
    // may run. The three steps reach 1.5, past its duration of 1.
    TweenValue(1, 1)->SetOwner(owner)->OnComplete([&] { completed = true; });
    Destroy(owner->gameObject());
    Steps(3, 0.5f);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillAllStopsEveryTweenOfOneObjectAndTheSequencesUsingIt) {
    GameObject* panel = Scene::Get().Create("panel");
    GameObject* other = Scene::Get().Create("other");
    int completions = 0;
    DOScale(panel->transform(), 2.0f, 1)->OnComplete([&] { ++completions; });
    auto sequence = Sequence::Create();
    // The sequence touches the panel only through the joined scale. KillAll on the panel therefore
    // completes the whole sequence, which also carries the other object to (5, 5), while that
    // object's separate tween keeps running.
    sequence->Append(DOAnchorPos(other->transform(), {5, 5}, 1)).Join(DOScale(panel->transform(), 0.5f, 1));
    auto untouched = DOScale(other->transform(), 4.0f, 1);
    Step(0.1f);
    EXPECT_TRUE(Tweens::Get().IsTweening(panel));
    Tweens::Get().KillAll(panel, true);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(other->transform()->anchoredPosition(), Vec2(5, 5));
    EXPECT_TRUE(untouched->IsActive());
    EXPECT_FALSE(Tweens::Get().IsTweening(panel));
}

}  // namespace
}  // namespace engine::testing
