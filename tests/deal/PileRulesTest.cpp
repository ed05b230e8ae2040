#include "deal/PileRules.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "deal/CardName.h"

namespace {

int C(const std::string& name) { return name.empty() ? NoCard : ParseCardName(name); }

struct ColumnCase {
    std::string top;  // empty for an empty column
    bool topFaceUp;
    std::string card;
    bool takes;
};

TEST(PileRulesTest, ColumnTakesAKingWhenEmptyAndOtherwiseOneRankDownInTheOtherColour) {
    const std::vector<ColumnCase> cases = {
        {"", false, "KH", true},   {"", false, "KS", true},   {"", false, "QS", false},  {"", false, "AC", false},
        {"KS", true, "QH", true},  {"KC", true, "QD", true},  {"KH", true, "QS", true},  {"KD", true, "QC", true},
        {"KH", true, "QD", false}, {"KS", true, "QC", false}, {"KS", true, "JH", false}, {"QS", true, "KH", false},
        {"2C", true, "AH", true},  {"AC", true, "KH", false}, {"10D", true, "9S", true}, {"10D", true, "9D", false},
        // A face-down top card takes nothing, not even the card that would fit it face up.
        {"KS", false, "QH", false}, {"2C", false, "9D", false},
    };
    for (const ColumnCase& c : cases)
        EXPECT_EQ(ColumnTakes(C(c.top), c.topFaceUp, C(c.card)), c.takes)
            << c.card << " onto " << (c.top.empty() ? "an empty column" : c.top) << (c.topFaceUp ? "" : " face down");
}

struct FoundationCase {
    std::string top;
    std::string card;
    bool takes;
};

TEST(PileRulesTest, FoundationBuildsOneSuitUpFromTheAce) {
    const std::vector<FoundationCase> cases = {
        {"", "AS", true},  {"", "AH", true},  {"", "2S", false}, {"", "KD", false}, {"AS", "2S", true},
        {"AS", "2C", false}, {"AS", "3S", false}, {"2S", "AS", false}, {"QH", "KH", true}, {"KH", "AH", false},
        {"KC", "AH", false}, {"9D", "10D", true}, {"9D", "10H", false},
    };
    for (const FoundationCase& c : cases)
        EXPECT_EQ(FoundationTakes(C(c.top), C(c.card)), c.takes) << c.card << " onto " << (c.top.empty() ? "nothing" : c.top);
}

bool Holds(const std::array<int, 2>& cards, int card) { return std::find(cards.begin(), cards.end(), card) != cards.end(); }

// The solver's move generation looks cards up through the base and cover lists instead of
// asking the column rule pair by pair, so the lists must name exactly the pairs the rule allows.
TEST(PileRulesTest, BasesAndCoversNameExactlyThePairsThatStack) {
    for (int lower = 0; lower < 52; ++lower)
        for (int card = 0; card < 52; ++card) {
            const bool stacks = StacksOn(lower, card);
            EXPECT_EQ(Holds(ColumnBases(card), lower), stacks) << CardName(card) << " on " << CardName(lower);
            EXPECT_EQ(Holds(ColumnCovers(lower), card), stacks) << CardName(card) << " on " << CardName(lower);
            EXPECT_EQ((CardBits(ColumnBases(card)) >> lower) & 1U, stacks ? 1U : 0U) << CardName(card) << " on " << CardName(lower);
        }
    EXPECT_EQ(CardBits(ColumnBases(C("KH"))), 0U);
    EXPECT_EQ(CardBits(ColumnCovers(C("AS"))), 0U);
}

// An empty foundation belongs to no suit yet and takes any Ace.
TEST(PileRulesTest, AFoundationOfSomeHeightTakesOnlyTheNextCardOfItsSuit) {
    for (int suit = 0; suit < 4; ++suit)
        for (int height = 0; height < 13; ++height)
            for (int card = 0; card < 52; ++card)
                EXPECT_EQ(FoundationTakes(FoundationTop(suit, height), card), height == 0 ? CardRankOf(card) == 0 : card == suit * 13 + height)
                    << CardName(card) << " onto suit " << suit << " holding " << height;
}

}  // namespace
