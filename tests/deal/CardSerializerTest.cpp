/*
 * Checks the deal code, a string of 52 letters in which each letter names a card and its place
 * gives the position in the deal. Codes are decoded against the canonical cards and encoded again
 * to show that nothing is lost. A code of the wrong length, or none, leads to a shuffle, while a
 * foreign character in a code of the right length throws. FindCodeFault describes such faults in
 * words, and a repeated letter too.
 */
#include "deal/CardSerializer.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "deal/ConfigTables.h"
#include "engine/io/Random.h"

namespace {

CardData Card(CardRange range, CardSuit suit) {
    CardData card;
    card.Range = range;
    card.Suit = suit;
    return card;
}

std::string Encode(const std::vector<CardDataPtr>& cards) {
    std::string code;
    for (const auto& card : cards) code += CardSerializer::CardToAlphabet(*card);
    return code;
}

// Compares which card records the two deals hold, whatever their order. The elements are pointers,
// so equal-looking copies of a card would not match; the parameters are taken by value so that
// sorting leaves the caller's deals alone.
bool SameRecords(std::vector<CardDataPtr> a, std::vector<CardDataPtr> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// The alphabet runs through the suits in blocks of 13: a-m clubs, n-z hearts, A-M diamonds, N-Z
// spades. So 'A' is index 26, the ace of diamonds.
TEST(CardSerializer, LettersStandForCardIndices) {
    struct Case {
        CardRange range;
        CardSuit suit;
        std::string letter;
    };
    const Case cases[] = {
        {CardRange::Range_A, CardSuit::Club, "a"},    {CardRange::Range_K, CardSuit::Club, "m"},
        {CardRange::Range_A, CardSuit::Heart, "n"},   {CardRange::Range_K, CardSuit::Heart, "z"},
        {CardRange::Range_A, CardSuit::Diamond, "A"}, {CardRange::Range_K, CardSuit::Diamond, "M"},
        {CardRange::Range_A, CardSuit::Spade, "N"},   {CardRange::Range_K, CardSuit::Spade, "Z"},
    };
    for (const auto& c : cases) {
        const CardData card = Card(c.range, c.suit);
        EXPECT_EQ(CardSerializer::CardToAlphabet(card), c.letter);
        EXPECT_EQ(CardSerializer::AlphabetToIndex(c.letter[0]), card.Index()) << c.letter;
    }
}

TEST(CardSerializer, IdentityCodeDecodesToLayoutOrder) {
    const auto canonical = CardSerializer::CanonicalCards();
    std::vector<CardDataPtr> deal;
    CardSerializer::DecodeCardData(canonical, deal, std::string(IdentityCode));
    // An ASSERT, since the lines below index up to 51 and must not run on a shorter deal.
    ASSERT_EQ(deal.size(), 52u);
    // Column 1 is position 1; column 2 positions 2-3, its last face up; column 7 positions 22-28.
    EXPECT_EQ(deal[0]->Index(), Card(CardRange::Range_A, CardSuit::Club).Index());
    EXPECT_EQ(deal[1]->Index(), Card(CardRange::Range_2, CardSuit::Club).Index());
    EXPECT_EQ(deal[2]->Index(), Card(CardRange::Range_3, CardSuit::Club).Index());
    EXPECT_EQ(deal[27]->Index(), Card(CardRange::Range_2, CardSuit::Diamond).Index());
    // Position 29 is drawn first from the stock, position 52 last.
    EXPECT_EQ(deal[28]->Index(), Card(CardRange::Range_3, CardSuit::Diamond).Index());
    EXPECT_EQ(deal[51]->Index(), Card(CardRange::Range_K, CardSuit::Spade).Index());
    // The deal holds the canonical records themselves, not copies.
    EXPECT_EQ(deal, canonical);
    EXPECT_EQ(Encode(deal), IdentityCode);
}

TEST(CardSerializer, EncodingADecodedCodeGivesItBack) {
    // The identity code backwards: no position gets the card it has in canonical order, so a
    // decoder that ignored the letters would be noticed.
    const std::string code = "ZYXWVUTSRQPONMLKJIHGFEDCBAzyxwvutsrqponmlkjihgfedcba";
    std::vector<CardDataPtr> deal;
    CardSerializer::DecodeCardData(CardSerializer::CanonicalCards(), deal, code);
    EXPECT_EQ(Encode(deal), code);
}

TEST(CardSerializer, ForeignCharactersAreErrorsNamingTheirPosition) {
    struct Case {
        std::size_t position;
        char letter;
    };
    // '[' falls outside the index range; digits, '{' and a byte of a wider character land inside
    // it and must still be refused.
    const Case cases[] = {{0, '['}, {10, '0'}, {51, '{'}, {30, '\xc3'}, {5, ' '}};
    for (const auto& c : cases) {
        std::string code(IdentityCode);
        code[c.position] = c.letter;
        std::vector<CardDataPtr> deal;
        try {
            CardSerializer::DecodeCardData(CardSerializer::CanonicalCards(), deal, code);
            // Reached when decoding did not throw; an exception of another type also fails the
            // test, as the handler below does not catch it.
            ADD_FAILURE() << "accepted '" << c.letter << "'";
        } catch (const std::out_of_range& e) {
            // Messages count positions from 1, so the bad letter at index 10 is reported as
            // position 11.
            EXPECT_NE(std::string(e.what()).find("position " + std::to_string(c.position + 1)), std::string::npos)
                << e.what();
        }
        // A failed decode leaves no partial deal behind, even when the bad letter is the last one
        // and 51 cards came before it.
        EXPECT_TRUE(deal.empty());
    }
}

TEST(CardSerializer, CodeOfWrongLengthOrNoneShuffles) {
    // A fixed seed keeps the shuffles repeatable; with a changing one the canonical order could in
    // principle turn up and fail the inequality below.
    engine::Random::InitState(7);
    const auto canonical = CardSerializer::CanonicalCards();
    // One letter short, one too many, empty and absent. The 53-letter code begins with the whole
    // identity code, so cutting it to 52 would give the canonical order and fail the test.
    const std::optional<std::string> codes[] = {std::string(IdentityCode).substr(0, 51),
                                                std::string(IdentityCode) + "a", std::string(), std::nullopt};
    for (const auto& code : codes) {
        std::vector<CardDataPtr> deal;
        CardSerializer::DecodeCardData(canonical, deal, code);
        EXPECT_TRUE(SameRecords(deal, canonical)) << code.value_or("(none)");
        EXPECT_NE(deal, canonical) << code.value_or("(none)");
    }
}

TEST(CardSerializer, ShufflesAreIndependentPermutations) {
    engine::Random::InitState(11);
    const auto canonical = CardSerializer::CanonicalCards();
    std::vector<CardDataPtr> first, second;
    CardSerializer::RandomCardData(canonical, first);
    // Shuffled from the canonical cards again and not from `first`, so the difference below comes
    // from the random state having moved on.
    CardSerializer::RandomCardData(canonical, second);
    EXPECT_TRUE(SameRecords(first, canonical));
    EXPECT_TRUE(SameRecords(second, canonical));
    EXPECT_NE(first, second);
}

TEST(CardSerializer, FindCodeFaultNamesTheFault) {
    std::string repeated(IdentityCode);
    // The letter 'a' already stands at index 0, and the fault is reported where it comes back:
    // index 40, position 41.
    repeated[40] = 'a';
    std::string foreign(IdentityCode);
    foreign[3] = '7';
    const std::pair<std::string, std::string> cases[] = {
        {std::string(IdentityCode).substr(1), "51 letters"},
        {repeated, "repeats the letter 'a' at position 41"},
        {foreign, "foreign letter '7' at position 4"},
    };
    for (const auto& [code, fault] : cases) {
        const auto found = CardSerializer::FindCodeFault(code);
        // Stops before `found` is dereferenced, which is undefined for an empty optional.
        ASSERT_TRUE(found.has_value()) << code;
        EXPECT_NE(found->find(fault), std::string::npos) << *found;
    }
    EXPECT_FALSE(CardSerializer::FindCodeFault(IdentityCode).has_value());
}

}  // namespace
