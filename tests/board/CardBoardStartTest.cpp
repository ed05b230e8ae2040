// Starting a deal: the generated deal laid onto the stock and dealt, or the tutorial's layout.
#include "board/CardBoardFixture.h"
#include "deal/ChessData.h"
#include "deal/Configs.h"
#include "table/AudioManager.h"

namespace {

// Starts deals with StartGame and checks what ends up on the table and which hooks were called.
// SetStage must run first, because the stage and the tutorial flag decide between a generated deal
// and the tutorial's layout, and whether an interstitial is asked for. A normal deal puts 52 cards
// on the stock at once and needs the clock to run before the columns are filled, while the
// tutorial layout is complete when StartGame returns.
class StartGame : public CardBoardFixture {
protected:
    void SetUp() override {
        CardBoardFixture::SetUp();
        board->hooks.ShowInter = [this](const std::string& placement) { inters.push_back(placement); };
        board->hooks.tutorial.ShowWelcome = [this] { ++welcomes; };
    }

    static void SetStage(int stage, bool tutorialDone) {
        DataManager::Instance().GamePersister->Stage = stage;
        DataManager::Instance().GamePersister->Tutorial = tutorialDone;
    }

    std::vector<std::string> inters;
    int welcomes = 0;
};

TEST_F(StartGame, DealsTheFirst28CardsAndDrawsTheRestInListOrder) {
    SetStage(1, true);
    board->StartGame(GameType::Random, true);
    EXPECT_EQ(table->stock->Count(), 52);
    Run(1.5f);

    // A replay hands back the list just dealt.
    const auto& list = ChessData::Instance()->GeneratorCards(false, "", GameType::Random);
    ASSERT_EQ(list.size(), 52u);
    // place runs on from column to column: if column 0 takes list[0], column 1 begins at list[1].
    for (int i = 0, place = 0; i < 7; ++i)
        for (CardView* card : table->columns[static_cast<std::size_t>(i)]->cards)
            EXPECT_EQ(card->Data().Index(), list[static_cast<std::size_t>(place++)]->Index()) << "column " << i;
    ASSERT_EQ(table->stock->Count(), 24);
    // The stock's top is its last element, so k = 0 pairs cards[23] with list[28], the first draw,
    // and k = 23 pairs cards[0] with list[51].
    for (int k = 0; k < 24; ++k)
        EXPECT_EQ(table->stock->cards[static_cast<std::size_t>(23 - k)]->Data().Index(),
                  list[static_cast<std::size_t>(28 + k)]->Index());
    EXPECT_EQ(welcomes, 0);
}

// The tutorial layout needs both stage 0 and an unfinished tutorial: {0, true} and {1, false} give
// no welcome.
struct StageCase {
    int stage;
    bool tutorialDone;
    bool inter;
    bool tutorialLayout;
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << "stage " << c.stage << (c.tutorialDone ? " done" : ""); }

class StartStage : public StartGame, public testing::WithParamInterface<StageCase> {};

TEST_P(StartStage, AsksForAnInterstitialFromTheSecondDealOn) {
    const StageCase& c = GetParam();
    SetStage(c.stage, c.tutorialDone);
    board->StartGame(GameType::Random, true);
    Run(1.5f);
    EXPECT_EQ(inters, c.inter ? std::vector<std::string>{"start"} : std::vector<std::string>{});
    EXPECT_EQ(welcomes, c.tutorialLayout ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartStage,
                         testing::Values(StageCase{0, false, false, true}, StageCase{0, true, false, false},
                                         StageCase{1, false, false, false}, StageCase{2, true, true, false}));

TEST_F(StartGame, TutorialLayoutIsLaidOutSilentlyWithoutDealing) {
    SetStage(0, false);
    const StageConfigItem& layout = Configs::Instance().GetConfigItem(0);
    board->StartGame(GameType::Random, true);

    for (std::size_t t = 0; t < layout.PlayZone.size(); ++t) {
        const Tableau* column = table->columns[t];
        ASSERT_EQ(column->Count(), static_cast<int>(layout.PlayZone[t].size())) << "column " << t;
        for (std::size_t k = 0; k < layout.PlayZone[t].size(); ++k) {
            EXPECT_EQ(column->cards[k]->Data().Index(), layout.PlayZone[t][k].Id);
            EXPECT_EQ(column->cards[k]->FrontVisable(), layout.PlayZone[t][k].Flip);
        }
    }
    for (std::size_t t = 0; t < layout.ResultZone.size(); ++t)
        EXPECT_EQ(table->foundations[t]->Count(), static_cast<int>(layout.ResultZone[t].size()));
    // Silence during the layout must not leave the sound muted for the game that follows.
    EXPECT_FALSE(AudioManager::Instance()->IsMute);
    EXPECT_EQ(Played("deal"), 0);
    EXPECT_EQ(welcomes, 1);
}

TEST_F(StartGame, ReusesTheSameCardObjectsFromDealToDeal) {
    SetStage(1, true);
    board->StartGame(GameType::Random, true);
    Run(1.5f);
    // The touch marks the game as started, which gives the second StartGame something to reset.
    TapCardView(table->columns[6]->LastCard());
    board->StartGame(GameType::Random, true);
    // Building new cards for the second deal would take the cache past 52.
    EXPECT_EQ(board->CardCache.size(), 52u);
    EXPECT_EQ(table->stock->Count(), 52);
    EXPECT_FALSE(board->ReallyStarted());
    EXPECT_EQ(banner.steps, 0);
    EXPECT_EQ(UndoCount(), 0);
}

}  // namespace
