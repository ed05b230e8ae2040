/*
 * Checks the text-driven control of the card table: dumping piles and the move count, tapping and
 * dragging cards by label, and the sections and commands registered for a host. A test lays
 * labelled cards into piles, calls the driver, runs half a second so that the cards settle, and
 * reads the piles back as labels. The driver functions return trouble as an optional message,
 * whereas the registered commands throw it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "TableFixture.h"
#include "engine/core/RectTransform.h"

namespace {

class TableDriverTest : public TableFixture {
protected:
    TableGestures gestures = TableGestures::Frames(Frame);
};

TEST_F(TableDriverTest, PilesAreDumpedBottomFirstWithFaceDownMarks) {
    Lay(table->columns[2], {"#10S", "QH"});
    Lay(table->foundations[1], {"AD"});
    Lay(table->stock, {"#3C"});
    const nlohmann::json piles = DumpPiles();
    EXPECT_EQ(piles["column2"], nlohmann::json({"#10S", "QH"}));
    EXPECT_EQ(piles["foundation1"], nlohmann::json({"AD"}));
    EXPECT_EQ(piles["stock"], nlohmann::json({"#3C"}));
    EXPECT_EQ(piles["waste"], nlohmann::json::array());
    // Ten of the 13 piles hold nothing here, yet they have their keys: an empty pile is dumped as
    // an empty array.
    EXPECT_EQ(piles.size(), 13u);
    EXPECT_EQ(DumpMoves(), nlohmann::json(0));
}

TEST_F(TableDriverTest, MovesAreNullOnceTheTopBannerIsGone) {
    board->topBanner = nullptr;
    engine::Destroy(topBanner->gameObject());
    engine::Step(Frame);
    EXPECT_EQ(DumpMoves(), std::nullopt);
    std::map<std::string, std::function<nlohmann::json()>> sections;
    // An empty count becomes JSON null in the section. The commands are discarded because this
    // test reads sections alone.
    RegisterTableDriver({[&](std::string name, auto section) { sections[name] = std::move(section); },
                         [](std::string, std::string, auto) {}, gestures});
    EXPECT_TRUE(sections["moves"]().is_null());
}

TEST_F(TableDriverTest, TapSendsAnAceHomeAndAKingToTheFirstEmptyColumn) {
    Lay(table->columns[3], {"#5C", "AH"});
    ASSERT_FALSE(TapCard("AH", gestures).has_value());
    Run(0.5f);
    EXPECT_EQ(Labels(table->foundations[0]), (std::vector<std::string>{"AH"}));
    // 5C has lost its '#': taking the ace away turned up the card beneath it.
    EXPECT_EQ(Labels(table->columns[3]), (std::vector<std::string>{"5C"}));
    EXPECT_EQ(DumpMoves(), nlohmann::json(1));
}

TEST_F(TableDriverTest, TapOnACardWithNoMoveShakesIt) {
    // A two on each column leaves no empty place and no black ten for the red nine, and an empty
    // foundation takes only an ace, so 9D has nowhere to go.
    for (CardTableau* column : table->columns) Lay(column, {"2S"});
    Lay(table->columns[0], {"9D"});
    ASSERT_FALSE(TapCard("9D", gestures).has_value());
    Run(0.5f);
    EXPECT_EQ(Played().back(), "Sound/card_shake");
    EXPECT_EQ(DumpMoves(), nlohmann::json(0));
}

TEST_F(TableDriverTest, DragCarriesACoveredRunOntoAnAcceptingColumn) {
    Lay(table->columns[0], {"#KD", "9H", "8S"});
    Lay(table->columns[4], {"10C"});
    // 8S lies on 9H, so both travel; the red nine fits the black ten.
    ASSERT_FALSE(DragCard("9H", "column4", 6, gestures).has_value());
    Run(0.5f);
    EXPECT_EQ(Labels(table->columns[4]), (std::vector<std::string>{"10C", "9H", "8S"}));
    EXPECT_EQ(Labels(table->columns[0]), (std::vector<std::string>{"KD"}));
}

TEST_F(TableDriverTest, RefusedDropSendsTheCardsHome) {
    Lay(table->columns[0], {"9H"});
    Lay(table->columns[4], {"10D"});
    ASSERT_FALSE(DragCard("9H", "column4", 6, gestures).has_value());
    Run(0.5f);
    EXPECT_EQ(Labels(table->columns[0]), (std::vector<std::string>{"9H"}));
    // The pile's list alone would not show a card left under another parent or still scaled from
    // the drag, so both are checked.
    const CardView* card = table->columns[0]->LastCard();
    EXPECT_EQ(card->gameObject()->parent(), table->columns[0]->Content);
    EXPECT_NEAR(card->transform()->localScale().x, 1, 1e-3);
}

TEST_F(TableDriverTest, BadNamesAreReportedByName) {
    Lay(table->columns[0], {"9H"});
    const auto card = TapCard("1X", gestures);
    ASSERT_TRUE(card.has_value());
    EXPECT_NE(card->find("'1X'"), std::string::npos);
    // The card exists this time, so the message has to be about the pile.
    const auto pile = DragCard("9H", "column9", 4, gestures);
    ASSERT_TRUE(pile.has_value());
    EXPECT_NE(pile->find("'column9'"), std::string::npos);
}

TEST_F(TableDriverTest, RegisteredCommandsAndSectionsDriveTheTable) {
    std::map<std::string, std::function<nlohmann::json()>> sections;
    std::map<std::string, TableDriverHost::Command> commands;
    RegisterTableDriver({[&](std::string name, auto section) { sections[name] = std::move(section); },
                         [&](std::string name, std::string, auto run) { commands[name] = std::move(run); }, gestures});
    ASSERT_EQ(sections.size(), 2u);
    ASSERT_EQ(commands.size(), 3u);
    Lay(table->columns[0], {"#5C", "AH"});
    commands["tap-card"]({"AH"});
    Run(0.5f);
    EXPECT_EQ(sections["piles"]()["foundation0"], nlohmann::json({"AH"}));
    EXPECT_EQ(sections["moves"](), nlohmann::json(1));
    EXPECT_THROW(commands["drag-card"]({"5C"}), std::invalid_argument) << "a missing pile";
    // Both names are good, so the step text is what gets refused. It must be a whole number in
    // range: the cases below include trailing letters, zero, a negative and a value too large for
    // 64 bits.
    EXPECT_THROW(commands["drag-card"]({"5C", "column1", "many"}), std::invalid_argument);
    // "5abc" was read as 5 and 2147483647 ran two thousand million frames.
    for (const char* steps : {"5abc", "2147483647", "99999999999999999999", "1001", "0", "-3"})
        EXPECT_THROW(commands["drag-card"]({"AH", "column1", steps}), std::invalid_argument) << steps;
    EXPECT_THROW(commands["tap-card"]({"ZZ"}), std::invalid_argument);
}

}  // namespace
