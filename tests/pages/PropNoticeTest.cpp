/*
 * Opens the prop offer and checks what it shows and what its Try button leads to. With wands in
 * stock, Try posts MAGIC_WAND_USE and closes; with an empty prop it asks for a reward ad and acts
 * on the result. A reward raises the count, posts the update event, reports to PropAnalytics and
 * closes the page, while a missing or unrewarded ad leaves everything as it was. The fake ads
 * answer inside the call, so results can be checked straight after Try; only the closing slide
 * needs time.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "MenuFixture.h"
#include "MenuNoticeFixture.h"

namespace {

class PropNoticeTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        TarnADManager::SetInstance(&ads);
        manager = NoticeManager();
        closed.clear();
        // Notes each close as it is reported, which happens before the page has finished hiding.
        manager->OnClose.AddListener([this](PopupWidget widget, engine::GameObject*) { closed.push_back(widget); });
        RecordEvents();
    }
    // SetValue follows PopUp because the page object can be looked up only once the manager has
    // created it.
    MagicWandNotice* Open(PropType type, int value) {
        manager->PopUp(PopupWidget::MagicWandNotice, true);
        MagicWandNotice* notice = &NoticeOf(manager);
        notice->SetValue(type, value);
        return notice;
    }
    // Leaves out SetValue, so the page itself has to settle on the wand and read its count from
    // the record.
    MagicWandNotice* OpenFromStockTip() {
        manager->PopUp(PopupWidget::MagicWandNotice, true);
        return &NoticeOf(manager);
    }
    [[nodiscard]] static bool Shown(const MagicWandNotice* n, const char* button) {
        return n->TryNow->Find(button)->activeSelf();
    }
    // Gives the index of the one visible icon, -1 when none is visible and -2 when several are.
    // Once at -2 it stays there, so a third icon cannot hide the error.
    [[nodiscard]] static int ShownIcon(const MagicWandNotice* n) {
        int shown = -1;
        for (std::size_t i = 0; i < n->PropIcons.size(); ++i)
            if (n->PropIcons[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    [[nodiscard]] static std::string Badge(const MagicWandNotice* n) {
        return ComponentBelow<engine::Text>(n->Amount).text;
    }
    [[nodiscard]] bool IsOpen() const { return manager->WidgetPopUp(PopupWidget::MagicWandNotice); }

    FakeAds ads;
    PopupManager* manager = nullptr;
    std::vector<PopupWidget> closed;
};

// The badge column is the size of the reward, not the count in stock.
struct OfferCase {
    PropType type;
    int value;
    const char* text;
    const char* badge;
};

TEST_F(PropNoticeTest, AnEmptyPropOffersItsAdReward) {
    // The undo row uses -4 to show that a negative count is offered the ad just like zero.
    const OfferCase cases[] = {{PropType::MagicWand, 0, "Watch Ad and get 3 magic wands!", "3"},
                               {PropType::Hint, 0, "Watch Ad and get 2 hints", "2"},
                               {PropType::Undo, -4, "Watch Ad and get 5 undo", "5"}};
    for (const OfferCase& offer : cases) {
        SCOPED_TRACE(PropTypeName(offer.type));
        MagicWandNotice* notice = Open(offer.type, offer.value);
        EXPECT_EQ(ShownIcon(notice), static_cast<int>(offer.type)) << "exactly the prop's icon";
        EXPECT_EQ(notice->ContentText->text, offer.text);
        EXPECT_FALSE(Shown(notice, "TryNow"));
        EXPECT_TRUE(Shown(notice, "AdClaim"));
        // The badge object is hidden, yet its text must already hold the reward.
        EXPECT_FALSE(notice->Amount->activeSelf());
        EXPECT_EQ(Badge(notice), offer.badge);
    }
}

TEST_F(PropNoticeTest, WandsInStockInviteToUseOne) {
    // The record and the value handed to the page agree on 4, so the badge is right whichever of
    // them it is read from.
    Game().MagicCount = 4;
    MagicWandNotice* notice = Open(PropType::MagicWand, 4);
    EXPECT_EQ(ShownIcon(notice), 0);
    EXPECT_EQ(notice->ContentText->text, "Use magic wand to collect two card!");
    EXPECT_TRUE(Shown(notice, "TryNow"));
    EXPECT_FALSE(Shown(notice, "AdClaim"));
    EXPECT_TRUE(notice->Amount->activeSelf());
    EXPECT_EQ(Badge(notice), "4");
}

TEST_F(PropNoticeTest, TheStockTipOffersWandsEvenAfterAHintOffer) {
    Game().MagicCount = 0;
    MagicWandNotice* notice = Open(PropType::Hint, 0);
    // Closes at once, with the page still set to Hint; the next opening must not keep that choice.
    ComponentOf<PopUpPage>(notice->gameObject()).Hide(false);
    notice = OpenFromStockTip();
    EXPECT_EQ(notice->propType, PropType::MagicWand);
    EXPECT_EQ(ShownIcon(notice), 0);
    EXPECT_TRUE(Shown(notice, "AdClaim"));
    EXPECT_EQ(notice->ContentText->text, "Watch Ad and get 3 magic wands!");
}

TEST_F(PropNoticeTest, TryWithWandsInStockStartsTheChoiceAndCloses) {
    Game().MagicCount = 2;
    OpenFromStockTip()->Try();
    EXPECT_EQ(Posted(UBusEventType::MAGIC_WAND_USE), 1);
    EXPECT_TRUE(ads.shown.empty());
    // Try starts the choice but spends nothing; the wand is paid for later, when it is cast.
    EXPECT_EQ(Game().MagicCount, 2);
    EXPECT_EQ(closed, std::vector<PopupWidget>{PopupWidget::MagicWandNotice});
    // The close is reported at once, but the page needs this time to disappear.
    Advance(0.3f);
    EXPECT_FALSE(IsOpen());
}

TEST_F(PropNoticeTest, NoRewardChangesNothingAndKeepsTheNoticeOpen) {
    // First no ad is ready, so none is shown; then an ad is shown but ends without a reward. The
    // reward flag of the first pair is never used.
    for (const auto& [ready, rewarded] : {std::pair{false, true}, std::pair{true, false}}) {
        ads.ready = ready;
        ads.rewarded = rewarded;
        Open(PropType::Hint, 0)->Try();
        EXPECT_EQ(ads.shown.size(), ready ? 1u : 0u);
        ads.shown.clear();
        EXPECT_EQ(Game().HintCount, 2);
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(closed.empty());
        Advance(0.3f);
        EXPECT_TRUE(IsOpen());
    }
}

// One prop with its count field, the count before the ad, the update event expected and the size
// of the reward.
struct RewardCase {
    PropType type;
    int GamePersister::*count;
    int before;
    UBusEventType update;
    int reward;
};

TEST_F(PropNoticeTest, ARewardAddsToTheCountReportsAndCloses) {
    std::vector<std::tuple<int, std::string, int, std::string>> obtained;
    // The second callback receives each prop obtained; its arguments are kept as a tuple, so one
    // comparison covers all four.
    PropAnalytics::Install({}, [&](int stage, const std::string& name, int quatity, const std::string& position) {
        obtained.emplace_back(stage, name, quatity, position);
    });
    Game().Stage = 7;
    const RewardCase cases[] = {
        {PropType::MagicWand, &GamePersister::MagicCount, 0, UBusEventType::UPDATE_MAGICWAND_AMOUNT, 3},
        {PropType::Hint, &GamePersister::HintCount, 0, UBusEventType::UPDATE_HINT_AMOUNT, 2},
        {PropType::Undo, &GamePersister::UndoCount, -1, UBusEventType::UPDATE_UNDO_AMOUNT, 5}};
    for (const RewardCase& reward : cases) {
        SCOPED_TRACE(PropTypeName(reward.type));
        // Each pass clears what the one before left behind, since the checks below compare whole
        // lists.
        events.clear();
        closed.clear();
        obtained.clear();
        ads.shown.clear();
        Game().*reward.count = reward.before;
        Open(reward.type, 0)->Try();
        EXPECT_EQ(ads.shown, std::vector<std::string>{std::string(PropTypeName(reward.type))});
        EXPECT_EQ(Game().*reward.count, reward.before + reward.reward);
        std::vector<UBusEventType> expected{reward.update};
        // Only a wand reward goes straight on to its use, and the update must come first so that
        // the new count is shown before the choice starts.
        if (reward.type == PropType::MagicWand) expected.push_back(UBusEventType::MAGIC_WAND_USE);
        EXPECT_EQ(events, expected);
        ASSERT_EQ(obtained.size(), 1u);
        // Stage 7 comes from the record set above, and the amount reported is the reward, not the
        // new total.
        EXPECT_EQ(obtained[0],
                  std::make_tuple(7, std::string(PropTypeName(reward.type)), reward.reward, std::string("notice")));
        EXPECT_EQ(closed, std::vector<PopupWidget>{PopupWidget::MagicWandNotice});
        Advance(0.3f);
        EXPECT_FALSE(IsOpen());
    }
}

}  // namespace
