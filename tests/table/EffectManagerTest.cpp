/*
 * Shows card effects through EffectManager and checks that the right child of its layer is active,
 * with its particles playing on the expected layer and sorting order. The fixture builds a layer
 * of six effects, each with a Particles child, and fills the manager's list in the same order, so
 * a shown effect is known by its index. The last test covers a different class,
 * View::Effect::EffectManager, and sets up its own scene.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/FrameStep.h"
#include "engine/core/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Particles.h"
#include "support/Required.h"
#include "table/EffectManager.h"

namespace {

class EffectManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngine();
        engine::GameObject* layer = engine::Scene::Get().Create("Effects");
        manager = layer->AddComponent<EffectManager>();
        manager->DefaultSortingOrder = 100;
        manager->SidebarSortingOrder = 500;
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* effect = layer->AddChild("Effect" + std::to_string(i));
            effect->AddChild("Particles")->AddComponent<engine::ParticleEmitter>()->loop = true;
            manager->Effects.push_back(effect);
        }
    }

    [[nodiscard]] int ShownIndex() const {
        int shown = -1;
        for (std::size_t i = 0; i < manager->Effects.size(); ++i)
            if (manager->Effects[i]->activeSelf()) {
                // ASSERT macros need a void function, so a second active effect is recorded with
                // EXPECT; a result of -1 means that none is shown.
                EXPECT_EQ(shown, -1) << "two effects shown";
                shown = static_cast<int>(i);
            }
        return shown;
    }
    [[nodiscard]] engine::GameObject* Particles(int index) const {
        return manager->Effects[static_cast<std::size_t>(index)]->Find("Particles");
    }

    EffectManager* manager = nullptr;
};

TEST_F(EffectManagerTest, ShowsTheEffectOfTheValueOnItsLayer) {
    struct Case {
        CardEffect effect;
        bool preview;
        int shown;
        const char* layer;
        int order;
    };
    // The index is the number in the value's name minus 2: effect_card_3 shows Effects[1]. The
    // rows share one manager, so Show must also hide a different effect left by the row before,
    // and the last row moves the same effect to the sidebar.
    const Case cases[] = {
        {CardEffect::effect_card_3, false, 1, "Default", 100},
        {CardEffect::effect_card_2, true, 0, "sidebar", 500},
        {CardEffect::effect_card_7, false, 5, "Default", 100},
        {CardEffect::effect_card_7, true, 5, "sidebar", 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        manager->Show(c.effect, c.preview);
        ASSERT_EQ(ShownIndex(), c.shown);
        EXPECT_EQ(manager->Shown(), manager->Effects[static_cast<std::size_t>(c.shown)]);
        engine::GameObject* particles = Particles(c.shown);
        EXPECT_TRUE(ComponentOf<engine::ParticleEmitter>(particles).isPlaying());
        EXPECT_EQ(particles->layer, c.layer);
        // SetUp adds no Canvas, and ComponentOf fails the test if the particles have none after
        // Show.
        const auto& canvas = ComponentOf<engine::Canvas>(particles);
        EXPECT_TRUE(canvas.overrideSorting);
        EXPECT_EQ(canvas.sortingOrder, c.order);
    }
}

TEST_F(EffectManagerTest, TheFirstValueAndValuesBeyondTheListHideEveryEffect) {
    manager->Show(CardEffect::effect_card_4, false);
    ASSERT_EQ(ShownIndex(), 2);
    manager->Show(CardEffect::effect_card_1, false);
    EXPECT_EQ(ShownIndex(), -1);
    EXPECT_EQ(manager->Shown(), nullptr);

    // With two entries left, effect_card_5 would be index 3, beyond the list; the Show before it
    // makes sure there is an effect to hide.
    manager->Effects.resize(2);
    manager->Show(CardEffect::effect_card_2, false);
    ASSERT_EQ(ShownIndex(), 0);
    manager->Show(CardEffect::effect_card_5, true);
    EXPECT_EQ(ShownIndex(), -1);
}

TEST_F(EffectManagerTest, TheLayerIsReachableWhileItLives) {
    EXPECT_EQ(EffectManager::Instance(), manager);
    engine::Destroy(manager->gameObject());
    // A step of zero length gives the engine a frame to carry out Destroy without moving time on.
    engine::Step(0);
    EXPECT_EQ(EffectManager::Instance(), nullptr);
}

TEST(CurveRegistryTest, PlayingANamedCurveStartsNothingAndStopCurveEndsTheTargetsTweens) {
    engine::ResetEngine();
    auto* registry = engine::Scene::Get().Create("Curves")->AddComponent<View::Effect::EffectManager>();
    EXPECT_EQ(View::Effect::EffectManager::Instance(), registry);
    engine::GameObject* target = engine::Scene::Get().Create("Target");
    bool called = false;
    registry->PlayCurve(View::Effect::CurveName::GemDrop, target->transform(), {1, 1, 0}, {1, 1, 1}, 0, 1, 0,
                        [&] { called = true; });
    engine::Step(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(target->transform()->position(), engine::Vec3{});

    CurveTemplate::Asset(View::Effect::CurveName::GemDrop).Move(target->transform(), {3, 3, 0}, 1);
    // The tween is stopped before any step, so the target stays at the origin although Move aimed
    // at (3, 3, 0).
    registry->StopCurve(target->transform());
    engine::Step(1);
    EXPECT_EQ(target->transform()->position(), engine::Vec3{});

    engine::Destroy(registry->gameObject());
    engine::Step(0);
    EXPECT_EQ(View::Effect::EffectManager::Instance(), nullptr);
}

}  // namespace
