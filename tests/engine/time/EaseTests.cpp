/*
 * Samples the easing functions and keyed curves at chosen points and compares them with values
 * worked out by hand or with bounds. Eases map 0 to 0 and 1 to 1, but may leave that range in
 * between, so overshoot and bounce are checked by scanning many points. The curve tests cover
 * order of keys, values outside the keys, and the effect of tangents.
 */
#include <gtest/gtest.h>

#include "engine/time/Curve.h"
#include "engine/time/Ease.h"

namespace engine {
namespace {

const Ease AllEases[] = {Ease::Linear,   Ease::InSine,    Ease::OutQuad,  Ease::OutQuart,
                         Ease::OutBack, Ease::InOutBack, Ease::OutBounce};

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : AllEases) {
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5) << static_cast<int>(ease);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5) << static_cast<int>(ease);
    }
}

TEST(Ease, ShapesAtTheMiddle) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // For OutQuad, 1 - 0.5^2 = 0.75; for OutQuart, 1 - 0.5^4 = 0.9375; for InSine, 1 - cos(45
    // degrees).
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1 - 0.70710678f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
}

TEST(Ease, BackEasesOvershoot) {
    float highest = 0;
    float lowest = 0;
    for (int i = 0; i <= 100; ++i) {
        highest = std::max(highest, Evaluate(Ease::OutBack, i / 100.0f));
        lowest = std::min(lowest, Evaluate(Ease::InOutBack, i / 100.0f));
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_LT(lowest, -0.05f);
    EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1.0f);
}

TEST(Ease, OutBounceTouchesOneSeveralTimesAndNeverPassesIt) {
    int touches = 0;
    bool wasNear = false;
    for (int i = 0; i <= 2000; ++i) {
        const float v = Evaluate(Ease::OutBounce, i / 2000.0f);
        EXPECT_LE(v, 1.0f + 1e-5f);
        const bool near = v > 0.995f;
        // Counts entries into the band above 0.995, not samples inside it, so one peak spanning
        // many samples is one touch. The arrival at t = 1 counts too.
        if (near && !wasNear) ++touches;
        wasNear = near;
    }
    EXPECT_GE(touches, 3);
}

TEST(Ease, InSineStartsSlowlyAndOutEasesStartFast) {
    EXPECT_LT(Evaluate(Ease::InSine, 0.1f), 0.1f);
    EXPECT_GT(Evaluate(Ease::OutQuad, 0.1f), 0.1f);
    EXPECT_GT(Evaluate(Ease::OutQuart, 0.1f), Evaluate(Ease::OutQuad, 0.1f));
}

TEST(AnimationCurve, LinearPointsInterpolateStraightAndHoldOutside) {
    // The keys are given out of order and must be sorted by time. At 1.25 the value is a quarter
    // of the way from 10 down to 0, which is 7.5.
    const auto curve = AnimationCurve::Linear({{1, 10}, {0, 0}, {2, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 7.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 0);
    EXPECT_FLOAT_EQ(curve.Length(), 2);
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    // Flat ends give the smoothstep; steep tangents leave the key faster than the straight line.
    const auto flat = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Smoothstep is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-5);
    EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-5);
    // A key is time, value, incoming tangent, outgoing tangent. With slope 3 at both ends the
    // cubic gives about 0.244 at 0.1, where a straight line gives 0.1.
    const AnimationCurve steep{{0, 0, 0, 3}, {1, 1, 3, 0}};
    EXPECT_GT(steep.Evaluate(0.1f), 0.2f);
    EXPECT_NEAR(steep.Evaluate(1), 1, 1e-6);
}

TEST(AnimationCurve, EmptyIsZero) { EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0); }

}  // namespace
}  // namespace engine
