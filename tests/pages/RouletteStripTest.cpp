/*
 * Checks the strip that shows progress towards the next roulette. Show reads wins and the number
 * needed from the roulette record, writes the info text and, after a delay, grows the fill. When
 * the fill ends with enough wins, the strip posts Roulette_Show and hides. A stage below the
 * unlock hides it at once.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/core/Image.h"
#include "pages/RouletteFather.h"

namespace {

constexpr float FillEnd = RouletteFather::FillDelay + RouletteFather::FillTime;

class RouletteStripTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::GameObject* object = Make("RouletteFather");
        strip = object->AddComponent<RouletteFather>();
        strip->Info = MakeText("Info", object);
        strip->Progress = Make("Fill", object)->AddComponent<engine::Image>();
        // Stage 7 has the roulette unlocked; the last test goes down to 6 to lock it.
        Game().Stage = 7;
        RecordEvents();
    }

    // Writes the record before Show, which takes its numbers from there.
    void ShowWith(int wins, int needed) {
        NewRouletteData& data = RouletteDataManager::Instance().Data();
        data.WinChessCount = wins;
        data.RouletteCount = needed;
        strip->Show();
    }

    [[nodiscard]] bool Shown() const { return strip->gameObject()->activeSelf(); }

    RouletteFather* strip = nullptr;
};

TEST_F(RouletteStripTest, InfoCountsTheDealsStillNeeded) {
    struct Case {
        int wins, needed;
        const char* info;
    };
    // The number is needed minus wins, so 4 - 1 gives 3. A difference of 1 is spelled "one", and
    // so is 3 - 3 = 0.
    for (const Case c : {Case{2, 3, "Win one more deals for next chance!"}, Case{1, 4, "Win 3 more deals for next chance!"},
                         Case{3, 5, "Win 2 more deals for next chance!"}, Case{3, 3, "Win one more deals for next chance!"}}) {
        SCOPED_TRACE(c.info);
        ShowWith(c.wins, c.needed);
        EXPECT_EQ(strip->Info->text, c.info);
    }
}

TEST_F(RouletteStripTest, FillGrowsByTheDealJustWonWithoutOpeningTheRouletteEarly) {
    ShowWith(2, 3);
    // The fill starts one win back, at (2 - 1) / 3, and ends at 2 / 3.
    EXPECT_FLOAT_EQ(strip->Progress->fillAmount(), 1.0f / 3);
    Advance(RouletteFather::FillDelay - 0.02f);
    EXPECT_FLOAT_EQ(strip->Progress->fillAmount(), 1.0f / 3);
    Advance(RouletteFather::FillTime + 0.05f);
    EXPECT_FLOAT_EQ(strip->Progress->fillAmount(), 2.0f / 3);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Posted(UBusEventType::Roulette_Show), 0);
}

TEST_F(RouletteStripTest, EnoughWinsOpenTheRouletteWhenTheFillEnds) {
    ShowWith(3, 3);
    Advance(FillEnd - 0.05f);
    EXPECT_EQ(Posted(UBusEventType::Roulette_Show), 0);
    Advance(0.1f);
    EXPECT_EQ(Posted(UBusEventType::Roulette_Show), 1);
    EXPECT_FALSE(Shown());
}

TEST_F(RouletteStripTest, LockedRouletteHidesTheStrip) {
    Game().Stage = 6;
    ShowWith(3, 3);
    EXPECT_FALSE(Shown());
    Advance(FillEnd + 0.5f);
    EXPECT_EQ(Posted(UBusEventType::Roulette_Show), 0);
}

}  // namespace
