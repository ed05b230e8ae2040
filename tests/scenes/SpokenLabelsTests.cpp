// Spoken-style labels: cards by rank and suit with their pile, piles with what they hold, and
// controls by their words, with a prop's count or a switch's state.
#include "TableFixture.h"
#include "data/GamePersister.h"
#include "engine/core/Button.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/core/Toggle.h"
#include "scenes/SpokenLabels.h"

namespace {

// Adds nothing to the table fixture; it only gives these tests their own suite name.
class SpokenLabelsTest : public TableFixture {};

TEST_F(SpokenLabelsTest, CardsAndPilesSayWhatTheyAreAndWhere) {
    // The "#" lays a card face down. Its label then gives only the column and must not give away
    // the rank or suit.
    Lay(table->columns[2], {"#3C", "QH"});
    Lay(table->columns[6], {"10D"});
    Lay(table->foundations[0], {"AS", "2S"});
    Lay(table->waste, {"KC"});
    Lay(table->stock, {"#4H", "#5H"});
    struct Case {
        CardView* card;
        const char* label;
    };
    // Piles are indexed from 0 but spoken from 1, so columns[2] is "column 3" and foundations[0]
    // is "foundation 1". The waste has no number, as there is only one.
    const Case cards[] = {{table->columns[2]->cards[0], "Face-down card, column 3"},
                          {table->columns[2]->cards[1], "Queen of hearts, column 3"},
                          {table->columns[6]->cards[0], "Ten of diamonds, column 7"},
                          {table->foundations[0]->cards[1], "Two of spades, foundation 1"},
                          {table->waste->cards[0], "King of clubs, waste"}};
    for (const Case& c : cards) EXPECT_EQ(SpokenCardLabel(*table, *c.card), c.label);

    struct PileCase {
        const Tableau* pile;
        const char* label;
    };
    // Stock, waste and columns say how many cards they hold, with "1 card" in the singular. A
    // foundation names its top card instead, so the ace under the two of spades is not mentioned.
    // Foundations and columns without cards say "empty".
    const PileCase piles[] = {{table->stock, "Stock, 2 cards"},
                              {table->waste, "Waste, 1 card"},
                              {table->foundations[0], "Foundation 1, Two of spades"},
                              {table->foundations[3], "Foundation 4, empty"},
                              {table->columns[2], "Column 3, 2 cards"},
                              {table->columns[0], "Column 1, empty"}};
    for (const PileCase& c : piles) EXPECT_EQ(SpokenPileLabel(*table, *c.pile), c.label);
}

TEST_F(SpokenLabelsTest, ControlsSayTheirWordsCountsAndState) {
    engine::Scene& scene = engine::Scene::Get();
    engine::GameObject* bar = scene.Create("Bar");
    engine::GameObject* undo = bar->AddChild("Undo");
    auto* undoButton = undo->AddComponent<engine::Button>();
    undo->AddChild("Label")->AddComponent<engine::Text>()->text = "<b>Undo</b>";
    engine::GameObject* close = bar->AddChild("Close");
    auto* closeButton = close->AddComponent<engine::Button>();
    // The switch has no text below it; its words stand in a sibling object. The label therefore
    // has to look outside the switch's own children, or it would fall back to the object's name as
    // the close button does.
    bar->AddChild("ShareUsageLabel")->AddComponent<engine::Text>()->text = "Share usage data";
    auto* share = bar->AddChild("ShareUsage")->AddComponent<engine::Toggle>();

    // The number spoken for undo comes from the saved count, not from any text on the button.
    DataManager::Instance().GamePersister->UndoCount = 4;
    EXPECT_EQ(SpokenControlLabel(*undoButton), "Undo, 4 left") << "the rich text's tags are not read out";
    EXPECT_EQ(SpokenControlLabel(*closeButton), "Close") << "without words, the object's name";
    share->SetIsOn(true, false);
    EXPECT_EQ(SpokenControlLabel(*share), "Share usage data, on");
    share->SetIsOn(false, false);
    EXPECT_EQ(SpokenControlLabel(*share), "Share usage data, off");
}

}  // namespace
