/*
 * Starts CurveTemplate's tweens on a scene object, moves engine time on with Step and compares the
 * transform with values worked out from the curves. The fixture places the object at (1, 2, 0)
 * with scale (2, 2, 1), and its hand-made asset gives each axis a different progress at mid-time.
 * SetUp resets the engine and makes a new object, so tests that loop over cases call it again for
 * each one. The CurveAssetsTest tests need no object: they read the shipped assets' curves
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/FrameStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/time/Tween.h"
#include "table/CurveTemplate.h"

using engine::AnimationCurve;
using engine::Vec2;
using engine::Vec3;

namespace {

// Curves told apart at mid-time, so that a curve driving the wrong axis shows.
CurveTemplate DistinctCurves() {
    // At time 0.5 the curves stand at 0.5 for x, 0.8 for y, 0.2 for x scale, 0.6 for y scale and
    // 0.3 for rotation; they all meet at 1 when the tween ends.
    CurveTemplate asset;
    asset._duration = 0.5f;
    asset._xMoveCurve = AnimationCurve::Linear({{0, 0}, {1, 1}});
    asset._yMoveCurve = AnimationCurve::Linear({{0, 0}, {0.5f, 0.8f}, {1, 1}});
    asset._xScaleCurve = AnimationCurve::Linear({{0, 0}, {0.5f, 0.2f}, {1, 1}});
    asset._yScaleCurve = AnimationCurve::Linear({{0, 0}, {0.5f, 0.6f}, {1, 1}});
    asset._rotateCurve = AnimationCurve::Linear({{0, 0}, {0.5f, 0.3f}, {1, 1}});
    return asset;
}

class CurveTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngine();
        object = engine::Scene::Get().Create("Icon");
        t = object->transform();
        t->SetPosition({1, 2, 0});
        t->SetLocalScale({2, 2, 1});
    }

    engine::GameObject* object = nullptr;
    engine::RectTransform* t = nullptr;
    const CurveTemplate asset = DistinctCurves();
};

TEST_F(CurveTemplateTest, TweenFollowsEachAxisCurveAndHidesTheObjectAtTheEnd) {
    const float used = asset.Tween(t, {3, 6, 0}, {4, 0, 1}, 90, 1);
    EXPECT_EQ(used, 1);
    // Half of the 1 s length: x is 1 + 2 * 0.5 = 2, y is 5.2, x scale 2.4, y scale 0.8 and the
    // angle 27 degrees.
    engine::Step(0.5f);
    EXPECT_NEAR(t->position().x, 1 + 2 * 0.5f, 1e-4);
    EXPECT_NEAR(t->position().y, 2 + 4 * 0.8f, 1e-4);
    EXPECT_NEAR(t->localScale().x, 2 + 2 * 0.2f, 1e-4);
    EXPECT_NEAR(t->localScale().y, 2 - 2 * 0.6f, 1e-4);
    EXPECT_NEAR(t->localEulerAngles().z, 90 * 0.3f, 1e-3);
    EXPECT_TRUE(object->activeSelf());
    engine::Step(0.5f);
    EXPECT_NEAR(t->position().x, 3, 1e-4);
    EXPECT_NEAR(t->position().y, 6, 1e-4);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(CurveTemplateTest, ALengthOfZeroOrLessUsesTheAssetsDuration) {
    for (float length : {0.0f, -1.0f}) {
        SCOPED_TRACE(length);
        SetUp();
        EXPECT_EQ(asset.Tween(t, {3, 6, 0}, {1, 1, 1}, 0, length), asset._duration);
        // With the asset's 0.5 s, the first step stops at 0.49 s and the second reaches 0.51 s, on
        // either side of the end that hides the object.
        engine::Step(asset._duration - 0.01f);
        EXPECT_TRUE(object->activeSelf());
        engine::Step(0.02f);
        EXPECT_FALSE(object->activeSelf());
    }
}

TEST_F(CurveTemplateTest, TweenUIMovesTheAnchoredPositionAndKeepsTheObjectShown) {
    t->SetAnchoredPosition({10, 20});
    asset.TweenUI(t, {110, 420}, {1, 1, 1}, 0, 1);
    // Mid-way the anchored position is (60, 340), from the same x and y curves that drive Tween.
    engine::Step(0.5f);
    EXPECT_NEAR(t->anchoredPosition().x, 10 + 100 * 0.5f, 1e-3);
    EXPECT_NEAR(t->anchoredPosition().y, 20 + 400 * 0.8f, 1e-3);
    engine::Step(0.5f);
    EXPECT_NEAR(t->anchoredPosition().y, 420, 1e-3);
    EXPECT_TRUE(object->activeSelf());
}

// The single-axis operations, each a table row: what it starts and the value it reaches.
struct AxisCase {
    const char* name;
    // Plain function pointers suffice because the lambdas in the table capture nothing; start
    // returns the length the operation will use.
    float (*start)(const CurveTemplate&, engine::RectTransform*);
    float (*read)(const engine::RectTransform&);
    float end;
};

const AxisCase AxisCases[] = {
    {"MoveX", [](const CurveTemplate& a, engine::RectTransform* t) { return a.MoveX(t, 5, 0); },
     [](const engine::RectTransform& t) { return t.position().x; }, 5},
    {"MoveY", [](const CurveTemplate& a, engine::RectTransform* t) { return a.MoveY(t, -3, 0); },
     [](const engine::RectTransform& t) { return t.position().y; }, -3},
    {"ScaleX", [](const CurveTemplate& a, engine::RectTransform* t) { return a.ScaleX(t, 0.5f, 0); },
     [](const engine::RectTransform& t) { return t.localScale().x; }, 0.5f},
    {"ScaleY", [](const CurveTemplate& a, engine::RectTransform* t) { return a.ScaleY(t, 3, 0); },
     [](const engine::RectTransform& t) { return t.localScale().y; }, 3},
    // Scale goes to the distance between the wanted and the current scale: |5 - 2|.
    {"Scale", [](const CurveTemplate& a, engine::RectTransform* t) { return a.Scale(t, {5, 5, 1}, 0); },
     [](const engine::RectTransform& t) { return t.localScale().x; }, 3},
    {"Rotate", [](const CurveTemplate& a, engine::RectTransform* t) { return a.Rotate(t, 45, 0); },
     [](const engine::RectTransform& t) { return t.localEulerAngles().z; }, 45},
};

TEST_F(CurveTemplateTest, SingleAxisOperationsReachTheirValueAndLeaveTheObjectShown) {
    for (const AxisCase& c : AxisCases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Each row passes a length of 0, so the asset's 0.5 s applies and one step of that size
        // lands exactly on the end.
        EXPECT_EQ(c.start(asset, t), asset._duration);
        engine::Step(asset._duration);
        EXPECT_NEAR(c.read(*t), c.end, 1e-4);
        EXPECT_TRUE(object->activeSelf());
    }
}

TEST_F(CurveTemplateTest, CameraShakeZoomsOnlyACamera) {
    // Without a camera on the object the call still returns the length it was given.
    EXPECT_EQ(asset.CameraShake(t, 5, 0.2f), 0.2f);
    auto* camera = object->AddComponent<OrthographicCamera>();
    camera->orthographicSize = 10;
    asset.CameraShake(t, 5, 1);
    // Half-way from 10 to 5 the size is 10 - 5 * 0.5 = 7.5.
    engine::Step(0.5f);
    EXPECT_NEAR(camera->orthographicSize, 7.5f, 1e-4);
}

TEST_F(CurveTemplateTest, TheTweensEndQuietlyWithTheirObject) {
    asset.Tween(t, {3, 6, 0}, {1, 1, 1}, 0, 1);
    engine::Destroy(object);
    // Time runs to 1.5 s, past the tween's 1 s, so a tween still writing to the destroyed object
    // would do so during these steps.
    engine::Step(0.5f);
    engine::Step(1);
    EXPECT_EQ(engine::Tweens::Get().ActiveCount(), 0u);
}

// Every shipped asset starts each curve at no progress and ends it at the full move at its
// last key; anything else would leave the flights short of their targets.
TEST(CurveAssetsTest, EveryCurveRunsFromNoProgressToTheFullMove) {
    for (int n = 0; n < View::Effect::CurveNameCount; ++n) {
        SCOPED_TRACE(n);
        // The cast needs the CurveName values to run from 0 without gaps up to CurveNameCount.
        const CurveTemplate& asset = CurveTemplate::Asset(static_cast<View::Effect::CurveName>(n));
        EXPECT_GT(asset._duration, 0);
        for (const AnimationCurve* curve : {&asset._xMoveCurve, &asset._yMoveCurve, &asset._xScaleCurve,
                                            &asset._yScaleCurve, &asset._rotateCurve}) {
            // Calling front() on an empty key list is undefined, so an empty curve ends the test
            // here.
            ASSERT_FALSE(curve->empty());
            EXPECT_EQ(curve->keys().front().time, 0);
            EXPECT_EQ(curve->Evaluate(0), 0);
            EXPECT_EQ(curve->Length(), 1);
            EXPECT_FLOAT_EQ(curve->Evaluate(1), 1);
        }
    }
}

TEST(CurveAssetsTest, TheCollectFlightArcsUpBeforeItReachesAcross) {
    const CurveTemplate& flight = CurveTemplate::Asset(View::Effect::CurveName::MagicMoveCurve);
    // Half-way in time the rise is further on than the sideways move: the path bends upwards.
    EXPECT_GT(flight._yMoveCurve.Evaluate(0.5f), flight._xMoveCurve.Evaluate(0.5f) + 0.2f);
    EXPECT_EQ(flight._duration, 1);
}

}  // namespace
