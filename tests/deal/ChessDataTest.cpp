/*
 * Checks how ChessData produces a deal for each kind of game and how a CardToken turns into a
 * card. GeneratorCards either makes a new deal, from a code or by shuffling, or returns the
 * previous one when its first argument is false. The tests compare the results with the canonical
 * Cards by pointer, so they also show that deals reuse those records.
 */
#include "deal/ChessData.h"

#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "deal/CardToken.h"
#include "deal/ConfigTables.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "support/LogCapture.h"

namespace {

class ChessDataTest : public testing::Test {
protected:
    void SetUp() override { engine::Random::InitState(3); }
    void TearDown() override {
        // The scene and the log sink are global, so both are cleared here to keep one test's state
        // out of the next.
        engine::Scene::Get().Reset();
        engine::Log::SetSink({});
    }
    // Made fresh for each test on an empty scene; TearDown clears the scene again.
    ChessData& chess = (engine::Scene::Get().Reset(), *ChessData::Instance());
};

// The sizes are compared first because this form of std::is_permutation takes no end for the
// second range and would read past a shorter one.
bool IsPermutationOfCards(const std::vector<CardDataPtr>& deal, const std::vector<CardDataPtr>& cards) {
    return deal.size() == cards.size() && std::is_permutation(deal.begin(), deal.end(), cards.begin());
}

TEST_F(ChessDataTest, CardsAreCanonicalOrder) {
    ASSERT_EQ(chess.Cards.size(), 52u);
    for (int i = 0; i < 52; ++i) {
        // Position i holds suit i / 13 and rank i % 13: 27 gives suit 2 and rank 1, the two of
        // diamonds.
        EXPECT_EQ(static_cast<int>(chess.Cards[i]->Suit), i / 13);
        EXPECT_EQ(static_cast<int>(chess.Cards[i]->Range), i % 13);
        EXPECT_EQ(chess.Cards[i]->CardBG, CardBackGround::card_back_1);
    }
}

TEST_F(ChessDataTest, WinningDecodesTheCode) {
    const auto& deal = chess.GeneratorCards(true, std::string(IdentityCode), GameType::Winning);
    EXPECT_EQ(deal, chess.Cards);
}

TEST_F(ChessDataTest, KindsWithoutACodeShuffleAndIgnoreIt) {
    for (const GameType kind : {GameType::Random, GameType::DailyChallenge, GameType::Hard}) {
        // This code would decode to the canonical order, so a kind that made use of it would fail
        // the inequality below.
        const auto& deal = chess.GeneratorCards(true, std::string(IdentityCode), kind);
        EXPECT_TRUE(IsPermutationOfCards(deal, chess.Cards)) << static_cast<int>(kind);
        EXPECT_NE(deal, chess.Cards) << static_cast<int>(kind);
    }
}

TEST_F(ChessDataTest, KindsWithoutASourceGiveNoCards) {
    // The code passed is a usable one, so the empty result comes from the kind.
    for (const GameType kind : {GameType::Activity, GameType::CollectDc, GameType::PuzzleDc, GameType::Journey})
        EXPECT_TRUE(chess.GeneratorCards(true, std::string(IdentityCode), kind).empty()) << static_cast<int>(kind);
}

TEST_F(ChessDataTest, ReplayReturnsThePreviousDealWhateverTheKind) {
    // `auto` without a reference copies the deal, so the later calls are compared with what was
    // dealt here even if they rewrite the returned list.
    const auto previous = chess.GeneratorCards(true, "", GameType::Random);
    EXPECT_EQ(chess.GeneratorCards(false, std::string(IdentityCode), GameType::Winning), previous);
    // A new deal of this kind would be empty, so getting cards shows that the replay flag is
    // looked at before the kind.
    EXPECT_EQ(chess.GeneratorCards(false, "", GameType::Journey), previous);
}

TEST_F(ChessDataTest, ForeignLetterIsLoggedAndShuffledInsteadOfLeavingNoCards) {
    LogCapture log;
    std::string code(IdentityCode);
    code[20] = '#';
    const auto& deal = chess.GeneratorCards(true, code, GameType::Winning);
    EXPECT_TRUE(IsPermutationOfCards(deal, chess.Cards));
    // The bad letter at index 20 is named by its position counted from 1. The shuffle stands in
    // for the deal, and the log entry is what tells that the code failed.
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("position 21")));
}

TEST(CardToken, IdGivesSuitAndRange) {
    struct Case {
        int id;
        CardSuit suit;
        CardRange range;
    };
    // Ids follow the same 13-card blocks: 38 = 2 * 13 + 12 is the king of diamonds. The ids just
    // outside 0 to 51 are refused below.
    const Case cases[] = {{0, CardSuit::Club, CardRange::Range_A},
                          {13, CardSuit::Heart, CardRange::Range_A},
                          {38, CardSuit::Diamond, CardRange::Range_K},
                          {51, CardSuit::Spade, CardRange::Range_K}};
    for (const auto& c : cases) {
        const auto card = CardToken{c.id, true, 4}.ToCardData();
        EXPECT_EQ(card->Suit, c.suit) << c.id;
        EXPECT_EQ(card->Range, c.range) << c.id;
        EXPECT_EQ(card->CardBG, CardBackGround::card_back_1) << c.id;
    }
    EXPECT_THROW((void)CardToken{52}.ToCardData(), std::out_of_range);
    EXPECT_THROW((void)CardToken{-1}.ToCardData(), std::out_of_range);
}

}  // namespace
