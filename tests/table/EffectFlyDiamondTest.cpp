/*
 * Sends icons from the middle of a screen to a counter with UIUtils::FlyDiamond and checks the
 * amounts reported, the timing and the look of the copies. Icon is the template factory handed to
 * FlyDiamond, and Copies finds what it made by the name "Gem" under the parent. The callbacks
 * write into the fixture's steps and completions while Advance or Step moves the flight on.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FrameStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "support/LogCapture.h"
#include "support/Required.h"
#include "table/UIUtils.h"

namespace {

constexpr float Frame = 1.0f / 60;

class FlyDiamondTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngine();
        // A fixed seed gives the same random start angles and burst positions on every run.
        engine::Random::InitState(3);
        parent = engine::Scene::Get().Create("Screen")->transform();
        parent->StretchToParent();
        target = parent->gameObject()->AddChild("Counter")->transform();
        target->SetAnchors({1, 1}, {1, 1});
        target->SetAnchoredPosition({-100, -80});
    }
    void TearDown() override { engine::Log::SetSink({}); }

    static engine::GameObject* Icon(engine::GameObject* under) {
        engine::GameObject* icon = under->AddChild("Gem");
        icon->AddComponent<engine::Image>();
        icon->transform()->SetLocalScale({0.7f, 0.7f, 1});
        return icon;
    }
    // Only whole frames are stepped, so the time covered is rounded up: 1.37 s takes 83 frames,
    // about 1.383 s.
    static void Advance(float seconds) {
        for (float t = 0; t < seconds; t += Frame) engine::Step(Frame);
    }
    [[nodiscard]] std::vector<engine::GameObject*> Copies() const {
        std::vector<engine::GameObject*> copies;
        for (int i = 0; i < parent->gameObject()->childCount(); ++i)
            if (parent->gameObject()->GetChild(i)->name == "Gem") copies.push_back(parent->gameObject()->GetChild(i));
        return copies;
    }

    engine::RectTransform* parent = nullptr;
    engine::RectTransform* target = nullptr;
    std::vector<int> steps;
    int completions = 0;
};

TEST_F(FlyDiamondTest, TheStepsAddUpToTheAmountWithTheRemainderLast) {
    UIUtils::FlyDiamond(Icon, parent, target, 3, 10, [this](int amount) { steps.push_back(amount); },
                        [this] { ++completions; }, true);
    ASSERT_EQ(Copies().size(), 3u);
    // The last copy leaves 0.12 s after the first; each takes 0.6 s out and 0.7 s home.
    Advance(0.12f + 1.3f - 0.05f);
    // 10 / 3 gives 3 a copy, and the last takes 3 + 1 = 4. Copies leave 0.06 s apart, so after
    // about 1.383 s those due at 1.3 s and 1.36 s have landed and the one due at 1.42 s has not.
    EXPECT_EQ(steps, (std::vector<int>{3, 3}));
    EXPECT_EQ(completions, 0);
    Advance(0.1f);
    EXPECT_EQ(steps, (std::vector<int>{3, 3, 4}));
    EXPECT_EQ(completions, 1);
    // The copies are looked for a frame after the last landing, which gives their removal time to
    // take effect.
    engine::Step(Frame);
    EXPECT_TRUE(Copies().empty());
}

TEST_F(FlyDiamondTest, IconsBurstFromTheCentreInTurnAtTheirOwnScale) {
    UIUtils::FlyDiamond(Icon, parent, target, 2, 2, {}, [this] { ++completions; }, true);
    const auto copies = Copies();
    ASSERT_EQ(copies.size(), 2u);
    // Read before any step, while the angle is still the random one the copy started with.
    const float turnedFrom = copies[0]->transform()->localEulerAngles().z;
    for (engine::GameObject* copy : copies) {
        EXPECT_EQ(copy->transform()->anchorMin(), target->anchorMin());
        EXPECT_EQ(copy->transform()->localScale(), (engine::Vec3{0, 0, 0}));
        // 50 units above the screen's centre, whatever the anchors.
        EXPECT_NEAR(copy->transform()->position().x, 0, 1e-4);
        // 50 canvas units come out as 0.5 here, so one unit of position is 100 canvas units.
        EXPECT_NEAR(copy->transform()->position().y, 0.5f, 1e-4);
    }
    // At 0.05 s the first copy is already fading in, while the second, due to leave at 0.06 s, has
    // not begun.
    engine::Step(0.05f);
    EXPECT_GT(ComponentOf<engine::Image>(copies[0]).color.a, 0);
    EXPECT_EQ(ComponentOf<engine::Image>(copies[1]).color.a, 0);
    engine::Step(0.55f);
    // Out of the burst: below the centre, within the spread, at the template's scale.
    const engine::Vec3 burst = copies[0]->transform()->position();
    EXPECT_LE(burst.y, -3.5f + 0.01f);
    EXPECT_GE(burst.y, -4.0f - 0.01f);
    EXPECT_LE(std::abs(burst.x), 1.3f + 0.01f);
    EXPECT_NEAR(copies[0]->transform()->localScale().x, 0.7f, 1e-4);
    // Half a turn in 2 s on top of the random start angle: 54 degrees after 0.6 s.
    EXPECT_NEAR(copies[0]->transform()->localEulerAngles().z, turnedFrom + 54, 1e-2);
}

TEST_F(FlyDiamondTest, AnEmptyTemplateIsReportedAndOnlyCompletes) {
    LogCapture log;
    UIUtils::FlyDiamond({}, parent, target, 3, 10, [this](int amount) { steps.push_back(amount); },
                        [this] { ++completions; }, false);
    // No step has run, so the completion callback was called inside FlyDiamond itself.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(Copies().empty());
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("canvas (UI) object"), std::string::npos);
}

}  // namespace
