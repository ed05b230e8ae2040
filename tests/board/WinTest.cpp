// The win: booked by the board when the foundations fill, whether the last card came through the
// automatic chain or the auto-collect; only the auto-collect moves the deal counter.
#include "board/CardBoardFixture.h"

namespace {

// One way to finish the deal and what it must leave behind: byButton wins by tapping the
// auto-collect, otherwise by tapping the last king, and stageGain is the change expected in Stage.
struct WinCase {
    const char* name;
    bool byButton;
    int stageGain;
};

void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

class Win : public CardBoardFixture, public testing::WithParamInterface<WinCase> {};

TEST_P(Win, BooksTimeMovesAndCrownsButOnlyTheButtonAdvancesTheDeal) {
    const WinCase& c = GetParam();
    Fill(0, 'C');
    Fill(1, 'D');
    Fill(2, 'S');
    // Hearts stop at the queen, so KH is the one card still to go home and a single move wins
    // either way; hence the MoveCount of 1 below.
    Fill(3, 'H', 12);
    Lay(Pile("column0"), {"KH"});
    // Gathered in a list so that the check sees how often the hook ran as well as its move count:
    // {1} is one call, an empty list none.
    std::vector<int> finishedMoves;
    board->hooks.GameFinish = [&](int, const std::string&, int moves, GameType) { finishedMoves.push_back(moves); };
    std::string maxLevel;
    board->hooks.SetUserProperty = [&](const std::string& name, const std::string& value) {
        if (name == "max_level") maxLevel = value;
    };
    DataManager& data = DataManager::Instance();
    const int stage = data.GamePersister->Stage;
    banner.seconds = 42;

    if (c.byButton) {
        // The collect must be on offer before the tap, so the event goes out first and the offer
        // is asserted.
        UBus::Post(UBusEventType::CARD_OPEN);
        ASSERT_TRUE(board->IsCollectOffered());
        Tap(engine::WorldToScreen(boardObjects.autoCollect->transform()->position()));
    } else {
        TapCardView(Find("KH"));
    }
    Run(2);

    EXPECT_EQ(winPages, 1);
    EXPECT_FLOAT_EQ(data.Time, 42);
    EXPECT_EQ(data.MoveCount, 1);
    EXPECT_EQ(data.CrownCount, CardBoard::WinCrowns);
    EXPECT_EQ(data.GamePersister->Stage, stage + c.stageGain);
    EXPECT_EQ(finishedMoves, c.byButton ? std::vector<int>{1} : std::vector<int>{});
    // stage was read before the win, so a counter that stood at 0 gives "1" here.
    EXPECT_EQ(maxLevel, c.byButton ? std::to_string(stage + 1) : "");
}

const WinCase WinCases[] = {
    {"ThroughTheAutomaticChain", false, 0},
    {"ThroughTheAutoCollect", true, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, Win, testing::ValuesIn(WinCases),
                         [](const testing::TestParamInfo<WinCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(CardBoardFixture, NoAutomaticMoveOnceFiveHaveBeenMade) {
    Fill(0, 'C');
    Fill(1, 'D');
    Fill(2, 'S');
    Fill(3, 'H', 12);
    Lay(Pile("column0"), {"KH"});
    // The limit is already reached when the check is asked for, so KH stays although its
    // foundation is filled up to the queen.
    board->autoCollectCount = CardBoard::AutoMoveLimit;
    UBus::Post(UBusEventType::CHECK_COLLECT);
    Run(1);
    EXPECT_EQ(Pile("column0")->Count(), 1);
    EXPECT_EQ(winPages, 0);
}

}  // namespace
