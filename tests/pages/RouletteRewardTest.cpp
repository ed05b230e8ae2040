/*
 * Checks how the roulette's reward panel presents a drawn segment and what claiming it changes.
 * Show fills in the amount and icon and slides the panel in; OnClaim with factor 1 grants at once,
 * while factor 2 grants double after a rewarded ad. The fixture listens at each exit of a claim:
 * bus events, prop analytics, the page's OnClosed and the fake ads. Show has to come before
 * OnClaim, and it also makes the panel claimable again.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "flow/PopUpPage.h"
#include "pages/MagicWandNotice.h"
#include "pages/RouletteReward.h"

namespace {

// Only the icon and the count differ between cases. The icon decides what is granted: the ID pair
// stays the same for crowns, wands and the unknown icon.
ConfRoulette Segment(const char* icon, int count) {
    ConfRoulette segment;
    segment.ID = 9;
    segment.Icon = icon;
    segment.Reward = ConfigIdCount(1, count);
    return segment;
}

// One analytics call, kept with its arguments. The defaulted comparison lets a test check the
// whole list at once, including that there was no second call.
struct Obtained {
    int stage;
    std::string name;
    int quatity;
    std::string position;
    bool operator==(const Obtained&) const = default;
};

class RouletteRewardTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        TarnADManager::SetInstance(&ads);
        page = Make("RoulettePage");
        popup = page->AddComponent<PopUpPage>();
        popup->widget = PopupWidget::Roulette_PAGE;
        popup->OnClosed.AddListener([this](PopupWidget) { ++closed; });
        engine::GameObject* panel = Make("Reward", page);
        reward = panel->AddComponent<RouletteReward>();
        reward->BG = panel->AddComponent<engine::Image>();
        // Starts the backdrop transparent, so the opaque value checked after the slide has to come
        // from Show.
        reward->BG->color.a = 0;
        reward->Content = Make("Content", panel)->transform();
        reward->Quantity = MakeText("Quantity", panel);
        // The order matters: index 0 is the crown picture and index 1 the wand, as the icon test
        // reads them.
        reward->Props = {Make("Crown", panel), Make("Wand", panel)};
        subscription = UBus::Get().Subscribe([this](const UBusEvent& e) {
            // The pointer form of any_cast gives null for another payload type, so events that
            // carry no int are left out of the list instead of throwing.
            if (const int* amount = std::any_cast<int>(&e.data)) posted.push_back({e.type, *amount});
        });
        PropAnalytics::Install({}, [this](int stage, const std::string& name, int quatity, const std::string& position) {
            obtained.push_back({stage, name, quatity, position});
        });
        // A recognisable stage, expected again as the first value of the analytics record.
        Game().Stage = 12;
    }

    struct Post {
        UBusEventType type;
        int amount;
        bool operator==(const Post&) const = default;
    };

    FakeAds ads;
    engine::GameObject* page = nullptr;
    PopUpPage* popup = nullptr;
    RouletteReward* reward = nullptr;
    int closed = 0;
    std::vector<Post> posted;
    std::vector<Obtained> obtained;
};

TEST_F(RouletteRewardTest, ShowSlidesThePanelInWithTheSingleAmountAndItsIcon) {
    struct Case {
        const char* icon;
        bool crown, wand;
    };
    // The same panel is shown three times, so each Show also has to switch off the previous
    // picture: the crown lit by "prop_exp" must be gone for "prop_magic", and both for "prop_gem".
    for (const Case c : {Case{"prop_exp", true, false}, Case{"prop_magic", false, true}, Case{"prop_gem", false, false}}) {
        SCOPED_TRACE(c.icon);
        reward->Show(Segment(c.icon, 50));
        EXPECT_EQ(reward->Quantity->text, "+50");
        EXPECT_EQ(reward->Props[0]->activeSelf(), c.crown);
        EXPECT_EQ(reward->Props[1]->activeSelf(), c.wand);
        EXPECT_EQ(reward->Content->anchoredPosition().y, RouletteReward::SlideFrom);
        Advance(RouletteReward::SlideTime + 0.02f);
        EXPECT_EQ(reward->Content->anchoredPosition().y, 0);
        EXPECT_EQ(reward->BG->color.a, 1);
    }
}

// One claim and its expected results. `crowns` and `wands` are amounts added, after the factor: a
// count of 3 with factor 2 expects 6 wands.
struct ClaimCase {
    const char* name;
    const char* icon;
    int count;
    int factor;
    bool adReady;
    bool adRewarded;
    int crowns;  // added to the game record
    int wands;
    std::optional<UBusEventType> post;
    bool closes;
    std::size_t adsShown;
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes of the struct.
void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

class RouletteClaim : public RouletteRewardTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(RouletteClaim, GrantsSavesAndClosesAsTheClaimAllows) {
    const ClaimCase& c = GetParam();
    ads.ready = c.adReady;
    ads.rewarded = c.adRewarded;
    // Plain copies of the starting counts, which stay valid after the records are dropped further
    // down.
    const int crowns = Game().CrownCount;
    const int wands = Game().MagicCount;
    reward->Show(Segment(c.icon, c.count));
    reward->OnClaim(c.factor);

    EXPECT_EQ(Game().CrownCount, crowns + c.crowns);
    EXPECT_EQ(Game().MagicCount, wands + c.wands);
    // No row grants both kinds, so the sum is the single amount the event has to carry.
    const int granted = c.crowns + c.wands;
    if (c.post) {
        EXPECT_EQ(posted, (std::vector<Post>{{*c.post, granted}}));
    } else {
        EXPECT_TRUE(posted.empty());
    }
    EXPECT_EQ(closed, c.closes ? 1 : 0);
    EXPECT_EQ(ads.shown.size(), c.adsShown);
    if (c.adsShown) {
        EXPECT_EQ(ads.shown.front(), "Roulette");
    }
    // Wands are reported to analytics with the stage, crowns are not.
    if (c.wands) {
        EXPECT_EQ(obtained, (std::vector<Obtained>{{12, "magic", c.wands, "roulette"}}));
    } else {
        EXPECT_TRUE(obtained.empty());
    }

    // Dropping the records makes the next Game() call read from storage, so a grant made only in
    // memory would fail here.
    DropRecords();
    EXPECT_EQ(Game().CrownCount, crowns + c.crowns) << "the claim is saved";
    EXPECT_EQ(Game().MagicCount, wands + c.wands);
}

INSTANTIATE_TEST_SUITE_P(
    Claims, RouletteClaim,
    testing::Values(
        ClaimCase{"CrownsOnce", "prop_exp", 50, 1, true, true, 50, 0, UBusEventType::ADD_EXP_AMOUNT, true, 0},
        ClaimCase{"CrownsDoubledAfterTheAd", "prop_exp", 50, 2, true, true, 100, 0, UBusEventType::ADD_EXP_AMOUNT, true, 1},
        ClaimCase{"AdNotWatchedGrantsNothing", "prop_exp", 50, 2, true, false, 0, 0, std::nullopt, false, 1},
        ClaimCase{"NoAdReadyGrantsNothing", "prop_exp", 50, 2, false, true, 0, 0, std::nullopt, false, 0},
        ClaimCase{"WandsOnce", "prop_magic", 2, 1, true, true, 0, 2, UBusEventType::ADD_MAGICWAND_AMOUNT, true, 0},
        ClaimCase{"WandsDoubledAfterTheAd", "prop_magic", 3, 2, true, true, 0, 6, UBusEventType::ADD_MAGICWAND_AMOUNT, true, 1},
        ClaimCase{"UnknownIconGrantsNothingButCloses", "prop_gem", 10, 1, true, true, 0, 0, std::nullopt, true, 0},
        ClaimCase{"UnknownFactorDoesNothing", "prop_exp", 50, 3, true, true, 0, 0, std::nullopt, false, 0}),
    [](const testing::TestParamInfo<ClaimCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(RouletteRewardTest, AnAdLeftUnwatchedLeavesTheSingleClaim) {
    // The ad is shown but gives no reward, so the doubled claim must not use up the showing. The
    // single claim that follows adds 50 and closes the page once.
    ads.rewarded = false;
    const int crowns = Game().CrownCount;
    reward->Show(Segment("prop_exp", 50));
    reward->OnClaim(2);
    reward->OnClaim(1);
    EXPECT_EQ(Game().CrownCount, crowns + 50);
    EXPECT_EQ(closed, 1);
}

TEST_F(RouletteRewardTest, ARepeatedTapWhileThePageClosesClaimsOnce) {
    const int crowns = Game().CrownCount;
    reward->Show(Segment("prop_exp", 50));
    reward->OnClaim(1);
    reward->OnClaim(1);
    // Factor 2 would normally bring up an ad, so the empty ad list shows that a spent claim is
    // turned away before that point.
    reward->OnClaim(2);
    EXPECT_EQ(Game().CrownCount, crowns + 50);
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_TRUE(ads.shown.empty());

    reward->Show(Segment("prop_exp", 50));
    reward->OnClaim(1);
    EXPECT_EQ(Game().CrownCount, crowns + 100) << "the next showing can be claimed again";
}

}  // namespace
