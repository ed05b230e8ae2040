/*
 * Plays the result page and the roulette page from opening to closing and checks what each pays
 * into the saved game. Values are set in the data managers before a page opens. The page is then
 * driven with Tap and Advance, and its content is read back as JSON sections from ResultTemplates.
 * Those sections describe the page while it is open, so they are read before the closing tap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/RouletteDataManager.h"
#include "engine/core/Text.h"
#include "flow/PopupFixture.h"
#include "pages/ChessResultPage.h"
#include "pages/RoulettePage.h"
#include "platform/MonoUtils.h"
#include "scenes/PopupTemplates.h"
#include "scenes/ResultTemplates.h"

namespace {

class ResultTemplatesTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // The roulette data outlives a single test, so it is reset here and again in TearDown to
        // keep one test's spin out of the next.
        RouletteDataManager::Reset();
        canvas = engine::Scene::Get().Create("Canvas");
        canvas->transform()->StretchToParent();
        popups = PopupTemplates::BuildPopupRoot(canvas);
        popups->templates = ResultTemplates::Widgets();
        popups->OnChecked.AddListener([this](PopupWidget widget, engine::GameObject*) { checked.push_back(widget); });
    }
    void TearDown() override {
        PopupFixture::TearDown();
        RouletteDataManager::Reset();
    }

    engine::GameObject* canvas = nullptr;
    PopupManager* popups = nullptr;
    std::vector<PopupWidget> checked;
};

TEST_F(ResultTemplatesTest, ResultPageBanksTheWinAndItsButtonsAnswerOnceShown) {
    DataManager::Instance().Time = 95;
    DataManager::Instance().MoveCount = 115;
    DataManager::Instance().CrownCount = 104;
    Game().UpdateWinTime();
    // Read before the page opens, so the difference afterwards is what the page itself pays: the
    // 104 crowns set above plus 60 of bonuses, 164 in all.
    const int collected = Game().CrownCount;
    engine::GameObject* page = popups->PopUp(PopupWidget::CHESS_RESULT, false);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(MonoUtils::Crown.Get(), nullptr) << "the page's level bar is the crowns' target";

    Advance(3);
    EXPECT_EQ(Game().CrownCount, collected + 164);
    const nlohmann::json section = ResultTemplates::ResultSection();
    EXPECT_EQ(section["move"], "115");
    // The 95 seconds set above are one minute and 35 seconds, and they also fall within the first
    // row's 120.
    EXPECT_EQ(section["timer"], "01:35");
    ASSERT_EQ(section["rows"].size(), 3u);
    EXPECT_EQ(section["rows"][0]["info"], "Within 120 seconds");
    EXPECT_EQ(section["rows"][1]["amount"], "+30");
    EXPECT_EQ(section["rows"][2]["active"], false);

    Tap(page->Find("PopupBorder/ButtonGroup/Continue"));
    EXPECT_EQ(checked, std::vector<PopupWidget>{PopupWidget::CHESS_RESULT});
    Advance(0.3f);
    EXPECT_TRUE(ResultTemplates::ResultSection().is_null()) << "the section is empty once the page is closed";
}

TEST_F(ResultTemplatesTest, TheWinningLabelStopsUprightUnderThePointer) {
    engine::GameObject* page = popups->PopUp(PopupWidget::Roulette_PAGE, true);
    ASSERT_NE(page, nullptr);
    Advance(0.3f);
    Tap(page->Find("PopupBorder/Spin"));
    EXPECT_FALSE(ResultTemplates::RouletteSection()["spinnable"]);
    Advance(RoulettePage::SpinTime + RoulettePage::RewardDelay + 0.4f);

    const nlohmann::json section = ResultTemplates::RouletteSection();
    ASSERT_TRUE(section["reward"]["shown"]);
    const std::string quantity = section["reward"]["quantity"];
    const auto* roulette = page->GetComponent<RoulettePage>();
    const engine::Vec3 centre = roulette->Wheel->position();
    const engine::GameObject* winner = nullptr;
    // LabelRadius is divided by 100 to compare it with world positions. A label counts as the
    // winner when its height above the centre is over 0.9 of the radius, which is within about 26
    // degrees of the top.
    for (const engine::GameObject* label : roulette->Rewards)
        if (label->transform()->position().y > centre.y + ResultTemplates::LabelRadius / 100 * 0.9f) winner = label;
    ASSERT_NE(winner, nullptr) << "one label is at the top of the wheel";
    EXPECT_NEAR(winner->transform()->position().x, centre.x, ResultTemplates::LabelRadius / 100 * 0.2f);
    EXPECT_EQ(winner->GetComponentInChildren<engine::Text>()->text, quantity);
    // Euler angles can come back near 360 for a slight backward tilt. The remainder brings 358 to
    // -2, so the distance from upright is measured on either side.
    const float upright = std::remainder(winner->transform()->eulerAngles().z, 360.0f);
    EXPECT_NEAR(upright, 0, RoulettePage::MaxJitter + 0.01f);

    const int wands = Game().MagicCount;
    const int crowns = Game().CrownCount;
    Tap(page->Find("Reward/Content/Claim"));
    // The wheel may pay wands or crowns, so the sum of both is checked. The quantity's first
    // character is a sign and is dropped before the number is read.
    EXPECT_EQ(Game().MagicCount + Game().CrownCount, wands + crowns + std::stoi(quantity.substr(1)));
    Advance(0.5f);
    EXPECT_FALSE(page->activeSelf());
}

}  // namespace
