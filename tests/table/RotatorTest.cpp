/*
 * Checks that Rotator turns an object by rotationSpeed degrees per second, in fixed steps that do
 * not depend on the frame length. The parameterised test covers the same two seconds in frames of
 * three lengths and expects the same angles; the other feeds half a fixed step at a time to see
 * when the turn is applied.
 */
#include <gtest/gtest.h>

#include "engine/FrameStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "table/Rotator.h"

namespace {

struct FrameRate {
    const char* name;
    float frame;
};

class RotatorTest : public ::testing::TestWithParam<FrameRate> {
protected:
    void SetUp() override { engine::ResetEngine(); }
};

TEST_P(RotatorTest, TurnsByItsSpeedWhateverTheFrameRate) {
    engine::GameObject* object = engine::Scene::Get().Create("Spinner");
    object->transform()->SetLocalEulerAngles({0, 0, 10});
    auto* rotator = object->AddComponent<Rotator>();
    rotator->rotationSpeed = {0, 30, -90};
    const float frame = GetParam().frame;
    // Rounding keeps float error in 2 / frame from dropping a frame: 120, 60 or 1 frames, two
    // seconds each time.
    for (int i = 0, frames = static_cast<int>(std::round(2.0f / frame)); i < frames; ++i) engine::Step(frame);
    const engine::Vec3 angles = object->transform()->localEulerAngles();
    EXPECT_NEAR(angles.x, 0, 1e-3);
    EXPECT_NEAR(angles.y, 60, 1e-2);
    // Two seconds at -90 a second from a start of 10 gives -170; the angle is expected as it adds
    // up, not wrapped to 190.
    EXPECT_NEAR(angles.z, 10 - 180, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Frames, RotatorTest,
                         ::testing::Values(FrameRate{"Sixty", 1.0f / 60}, FrameRate{"Thirty", 1.0f / 30},
                                           FrameRate{"OneLongFrame", 2.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(RotatorStepTest, ATurnWaitsForAWholeFixedStep) {
    engine::ResetEngine();
    engine::GameObject* object = engine::Scene::Get().Create("Spinner");
    auto* rotator = object->AddComponent<Rotator>();
    rotator->rotationSpeed = {0, 0, 100};
    // Half a step turns nothing but has to be remembered, since the second half alone completes
    // the step.
    engine::Step(Rotator::FixedStep / 2);
    EXPECT_EQ(object->transform()->localEulerAngles().z, 0);
    engine::Step(Rotator::FixedStep / 2);
    EXPECT_NEAR(object->transform()->localEulerAngles().z, 100 * Rotator::FixedStep, 1e-4);
}

}  // namespace
