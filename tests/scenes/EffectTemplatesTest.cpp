/*
 * Builds the card effects, the win celebration and the theme page on one canvas, then checks them
 * as a player would meet them. Each test acts through Show, Play, PopUp and Tap, moves time on
 * with Advance, and reads the outcome from the shown objects, the posted events and the theme held
 * by DataManager. The theme tests share OpenThemes, which leaves the page open and its slide time
 * spent, so the taps that follow come after the opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/time/Particles.h"
#include "flow/PopupFixture.h"
#include "pages/DeskPreview.h"
#include "pages/ThemeCell.h"
#include "pages/ThemeManager.h"
#include "scenes/EffectTemplates.h"
#include "scenes/PopupTemplates.h"
#include "scenes/ThemeTemplates.h"
#include "support/Required.h"

using engine::GameObject;

namespace {

class EffectTemplatesTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        canvas = engine::Scene::Get().Create("Canvas");
        canvas->transform()->StretchToParent();
        effects = EffectTemplates::BuildCardEffects(canvas);
        celebration = EffectTemplates::BuildWinEffect(canvas);
        popups = PopupTemplates::BuildPopupRoot(canvas);
        popups->templates = ThemeTemplates::Widgets();
    }

    GameObject* OpenThemes() {
        GameObject* page = popups->PopUp(PopupWidget::Theme, true);
        Advance(ThemeManager::SlideTime);
        return page;
    }
    [[nodiscard]] int LiveParticles(GameObject* effect) const {
        int count = 0;
        // An effect can be made of several emitters, so their counts are summed; one emitter with
        // live particles is enough for a result above zero.
        for (auto* emitter : effect->GetComponentsInChildren<engine::ParticleEmitter>()) count += emitter->particleCount();
        return count;
    }
    [[nodiscard]] int Posted(UBusEventType type) const {
        int count = 0;
        for (UBusEventType t : posted) count += t == type;
        return count;
    }

    GameObject* canvas = nullptr;
    EffectManager* effects = nullptr;
    WinEffectManager* celebration = nullptr;
    PopupManager* popups = nullptr;
};

TEST_F(EffectTemplatesTest, EveryCardEffectOfTheThemeFillsTheTableWithItsParticles) {
    // Value 0 has no entry in the table, which is why the size is one less than the names and the
    // loop starts at 1.
    ASSERT_EQ(effects->Effects.size(), CardEffectNames.size() - 1);
    for (std::size_t value = 1; value < CardEffectNames.size(); ++value) {
        SCOPED_TRACE(CardEffectNames[value]);
        effects->Show(static_cast<CardEffect>(value), false);
        GameObject* shown = effects->Shown();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->name, CardEffectNames[value]);
        Advance(2);
        EXPECT_GT(LiveParticles(shown), 0);
    }
    // This choice has no effect object. Shown() must go back to null, so the effect left from the
    // loop's last round may not linger.
    effects->Show(CardEffect::effect_card_1, false);
    EXPECT_EQ(effects->Shown(), nullptr);
}

TEST_F(EffectTemplatesTest, ATapAnywhereEndsTheCelebration) {
    std::vector<GameObject*> cards;
    for (int i = 0; i < 52; ++i) cards.push_back(canvas->AddChild("Card" + std::to_string(i)));
    int completions = 0;
    celebration->Play(cards, [&] { ++completions; });
    Advance(1);
    // The tap goes to the canvas and not to a card. The count must then be exactly 1, so a
    // callback that is missed or run twice fails.
    Tap(canvas);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(celebration->IsPlaying());
}

TEST_F(EffectTemplatesTest, ACardBackChosenOnItsTabIsPreviewedAndApplied) {
    GameObject* page = OpenThemes();
    GameObject* tabs = page->Find("PopupBorder/Tabs");
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->Find("TabDesk")->activeSelf());
    EXPECT_EQ(tabs->Find("TabDesk")->childCount(), static_cast<int>(CardDeskNames.size()));

    Tap(page->Find("PopupBorder/Toggles/Backs"));
    GameObject* backs = tabs->Find("TabBacks");
    ASSERT_TRUE(backs->activeSelf());
    EXPECT_FALSE(tabs->Find("TabDesk")->activeSelf());
    ASSERT_EQ(backs->childCount(), static_cast<int>(CardBackGroundNames.size()));
    EXPECT_TRUE(ComponentOf<ThemeCell>(backs->GetChild(0)).Selected());

    // Children count from 0, so child 4 is the fifth cell and gives card_back_5, both as the
    // preview's sprite and as the stored choice. The desk in the preview stays desk_bg_1, because
    // only the back was chosen.
    Tap(backs->GetChild(4));
    auto* preview = ComponentOf<ThemeManager>(page).deskPreview;
    ASSERT_TRUE(preview->gameObject()->activeSelf());
    EXPECT_EQ(preview->CardBack->sprite, "card_back/card_back_5");
    EXPECT_EQ(preview->DeskBackground->sprite, "desk_bg_1/desk_bg_1");

    Tap(preview->gameObject()->Find("check"));
    EXPECT_EQ(Posted(UBusEventType::CARD_BG_REFRESH), 1);
    EXPECT_EQ(DataManager::Instance().Theme->CardBackGround, CardBackGround::card_back_5);
    // Applying closes the page, and its popup state is read only after the slide time has passed.
    Advance(ThemeManager::SlideTime);
    EXPECT_FALSE(popups->WidgetPopUp(PopupWidget::Theme));
}

TEST_F(EffectTemplatesTest, CancellingThePreviewReturnsToTheTabs) {
    GameObject* page = OpenThemes();
    Tap(page->Find("PopupBorder/Tabs/TabDesk")->GetChild(6));
    auto* preview = ComponentOf<ThemeManager>(page).deskPreview;
    ASSERT_TRUE(preview->gameObject()->activeSelf());
    Tap(preview->gameObject()->Find("close"));
    EXPECT_FALSE(preview->gameObject()->activeSelf());
    EXPECT_TRUE(popups->WidgetPopUp(PopupWidget::Theme));
    // The stored desk is unchanged, so tapping a cell only opens the preview and the choice is not
    // kept when the preview is cancelled.
    EXPECT_EQ(DataManager::Instance().Theme->CardDesk, CardDesk::desk_bg_1);
}

}  // namespace
