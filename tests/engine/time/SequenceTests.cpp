/*
 * Plays sequences of tweens, intervals and callbacks over chosen frame lengths and checks the
 * order of events and the values reached. Drive makes a linear tween on one of two floats and logs
 * its completion, while Note makes a callback that logs a name, so the shared log reads as the
 * history of the timeline. Since the tweens are linear, an expected value is simply the elapsed
 * share of the way from start to end. Long steps check that one frame can cross several timeline
 * entries without changing their order.
 */
#include <gtest/gtest.h>

#include "TimeFixture.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"

namespace engine::testing {
namespace {

// Two plain values and a log of what the timeline did, in order.
class SequenceTest : public TimeTest {
protected:
    // The getter and setter keep a reference to target, so it must outlive the tween; the tests
    // pass the fixture's own floats. The name is captured by value because callers pass
    // temporaries.
    TweenPtr Drive(float& target, float end, float duration, const std::string& name) {
        auto tween = Tween::To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration);
        tween->SetEase(Ease::Linear)->OnComplete([this, name] { log.push_back(name + " done"); });
        return tween;
    }
    std::function<void()> Note(const std::string& name) {
        return [this, name] { log.push_back(name); };
    }
    float a = 0;
    float b = 0;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksLandAtTheirTimes) {
    auto seq = Sequence::Create();
    seq->AppendCallback(Note("begin"))
        .Append(Drive(a, 10, 1, "a"))          // 0 .. 1
        .Join(Drive(b, 4, 0.5f, "b"))          // 0 .. 0.5, with a
        .AppendInterval(0.5f)                  // 1 .. 1.5
        .AppendCallback(Note("after interval"))  // 1.5
        .Append(Drive(a, 0, 1, "a back"))      // 1.5 .. 2.5
        .InsertCallback(0.25f, Note("quarter"))
        .Insert(2, Drive(b, 0, 0.5f, "b back"));  // 2 .. 2.5
    seq->OnComplete(Note("sequence"));
    EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);

    // A callback placed exactly at the new time runs in this step. At 0.25, a is a quarter of the
    // way to 10 and b is half way to 4.
    Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "quarter"}));
    EXPECT_NEAR(a, 2.5f, 1e-4);
    EXPECT_NEAR(b, 2, 1e-4);
    Step(1.0f);  // 1.25: inside the interval
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_FLOAT_EQ(b, 4);
    // The way back of a began at 1.5 and takes 1, so at 2.0 it is half way from 10 to 0.
    Step(0.75f);  // 2.0
    EXPECT_NEAR(a, 5, 1e-4);
    Step(0.5f);
    // Both ways back end at 2.5, and the one that was added and started first is logged first.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "quarter", "b done", "a done", "after interval", "a back done",
                                             "b back done", "sequence"}));
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, OneLongFrameRunsEveryStepInOrderFromWhereThePreviousLeftOff) {
    auto seq = Sequence::Create();
    // The callback reads a while the sequence is moving, so the logged 10 proves that it ran
    // between the two tweens and not after the frame's last one.
    seq->Append(Drive(a, 10, 0.2f, "first"))
        .AppendCallback([this] { log.push_back("between at " + std::to_string(static_cast<int>(a))); })
        .Append(Tween::To<float>([this] { return a; }, [this](float v) { a = v; }, 5, 0.2f)->SetRelative())
        .AppendCallback(Note("last"));
    seq->OnComplete(Note("sequence"));
    // The timeline is 0.4 long, so this single step passes the whole of it.
    Step(5);
    EXPECT_FLOAT_EQ(a, 15);  // the relative step started from the first step's end value
    EXPECT_EQ(log, (std::vector<std::string>{"first done", "between at 10", "last", "sequence"}));
}

TEST_F(SequenceTest, CallbacksCostNoTime) {
    auto seq = Sequence::Create();
    seq->AppendCallback(Note("one")).AppendCallback(Note("two")).Append(Drive(a, 1, 1, "move"));
    EXPECT_FLOAT_EQ(seq->Duration(), 1);
    Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"one", "two"}));
    EXPECT_NEAR(a, 0.5f, 1e-4);
}

TEST_F(SequenceTest, KillWithoutCompletingLeavesLaterStepsUntouched) {
    auto seq = Sequence::Create();
    seq->Append(Drive(a, 10, 1, "a")).Append(Drive(b, 10, 1, "b")).OnComplete(Note("sequence"));
    Step(0.5f);
    // Without an argument Kill freezes the values: a stays at 5, the second tween never starts and
    // no completion callback runs.
    seq->Kill();
    Step(2);
    EXPECT_NEAR(a, 5, 1e-4);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, CompletingRunsTheRestInOrderAtOnce) {
    auto seq = Sequence::Create();
    seq->Append(Drive(a, 10, 1, "a")).AppendCallback(Note("middle")).Append(Drive(b, 10, 1, "b"));
    seq->OnComplete(Note("sequence"));
    Step(0.5f);
    // Kill(true) plays what is left: the second half of a, the callback, then the whole of b, with
    // each completion logged in timeline order.
    seq->Kill(true);
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_FLOAT_EQ(b, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"a done", "middle", "b done", "sequence"}));
}

TEST_F(SequenceTest, CallbackThatCompletesItsOwnSequenceFinishesItAfterTheCurrentMove) {
    std::shared_ptr<Sequence> seq = Sequence::Create();
    // The callback captures seq by reference, so the sequence does not own itself. Its Kill(true)
    // arrives while the step is still moving that same sequence, and each completion must still be
    // logged once.
    seq->AppendCallback([&] { seq->Kill(true); }).Append(Drive(a, 10, 1, "a"));
    seq->OnComplete(Note("sequence"));
    Step(0.1f);
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"a done", "sequence"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwardsAndEndAfterTheLastCycle) {
    auto seq = Sequence::Create();
    seq->Append(Drive(a, 1, 0.7f, "fade")).Join(Drive(b, 60, 0.75f, "rise"));
    // A cycle lasts 0.75, the longer of the two joined tweens. Cycles 1, 3 and 5 run forwards, 2
    // and 4 backwards.
    seq->SetLoops(5, LoopType::Yoyo)->OnComplete(Note("hide"));
    Step(0.75f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 60);
    Step(0.375f);  // halfway back
    EXPECT_NEAR(b, 30, 1e-3);
    Step(0.375f);
    EXPECT_NEAR(b, 0, 1e-3);
    EXPECT_NEAR(a, 0, 1e-3);
    EXPECT_TRUE(std::find(log.begin(), log.end(), "hide") == log.end());
    // Three cycles pass in one frame, from 1.5 to the end at 3.75.
    Step(3 * 0.75f);
    EXPECT_FLOAT_EQ(b, 60);  // an odd number of cycles ends forwards
    EXPECT_EQ(std::count(log.begin(), log.end(), "hide"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "rise done"), 3);  // each forward pass
}

TEST_F(SequenceTest, RestartLoopsPutEveryStepBackAndRunCallbacksEachCycle) {
    auto seq = Sequence::Create();
    seq->AppendCallback(Note("start")).Append(Drive(a, 10, 1, "a")).Append(Drive(b, 10, 1, "b"));
    seq->SetLoops(3, LoopType::Restart);
    // A cycle lasts 2, so 2.5 is 0.5 into the second one. The restart put b back from 10 to 0, and
    // a is at 5 again.
    Step(2.5f);  // second cycle, half way through a
    EXPECT_NEAR(a, 5, 1e-4);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "start"), 2);
    Step(10);
    EXPECT_EQ(std::count(log.begin(), log.end(), "start"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b done"), 3);
    EXPECT_FLOAT_EQ(b, 10);
}

TEST_F(SequenceTest, NestedSequenceAndADelayedStepKeepTheirPlaceOnTheTimeline) {
    auto inner = Sequence::Create();
    inner->Append(Drive(b, 1, 0.5f, "inner")).AppendCallback(Note("inner end"));
    auto outer = Sequence::Create();
    // The delay takes up room on the timeline: 0.5 of waiting, 0.5 of moving a and 0.5 of the
    // inner sequence make 1.5.
    outer->Append(Drive(a, 1, 0.5f, "a")->SetDelay(0.5f)).Append(inner).AppendCallback(Note("outer end"));
    EXPECT_FLOAT_EQ(outer->Duration(), 1.5f);
    Step(0.75f);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    Step(0.75f);
    EXPECT_EQ(log, (std::vector<std::string>{"a done", "inner done", "inner end", "outer end"}));
}

TEST_F(SequenceTest, AStepOfADestroyedObjectEndsTheWholeSequenceQuietly) {
    Probe* probe = MakeProbe();
    auto seq = Sequence::Create();
    // The float belongs to the fixture and stays valid; it is the target set here that ties the
    // step's life to the object.
    seq->Append(Drive(a, 1, 1, "a")->SetTarget(probe->gameObject())).AppendCallback(Note("never"));
    Step(0.5f);
    Destroy(probe->gameObject());
    Step(0);  // the object goes at the end of this frame
    Steps(4, 0.5f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(seq->IsActive());
}

}  // namespace
}  // namespace engine::testing
