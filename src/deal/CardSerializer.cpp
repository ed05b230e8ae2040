/*
 * Turns a 52-letter deal code into an ordered deck, checks such codes, and shuffles when no code
 * of that length is given. Each letter stands for a card index, which DecodeCardData uses as a
 * position in paramIn, so paramIn has to be in index order, as CanonicalCards builds it. Decoding
 * does not look for repeated letters; CodeRefusal does, and also words the reason for the player.
 */
#include "deal/CardSerializer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/io/Random.h"

namespace {
// The card index of a letter of the alphabet, or -1 for any other character: the index
// arithmetic alone would let digits and a few signs through as real cards.
int LetterIndex(char letter) {
    const int index = CardSerializer::AlphabetToIndex(letter);
    const bool inAlphabet = index >= 0 && index < static_cast<int>(CardSerializer::Alphabet.size()) &&
                            CardSerializer::Alphabet[static_cast<std::size_t>(index)] == letter;
    return inAlphabet ? index : -1;
}
}  // namespace

std::string CardSerializer::CardToAlphabet(const CardData& card) {
    return std::string(1, Alphabet.at(static_cast<std::size_t>(card.Index())));
}

int CardSerializer::AlphabetToIndex(char c) {
    // The cast keeps bytes above 127 from turning negative where char is signed.
    const int code = static_cast<unsigned char>(c);
    // 'a' (97) to 'z' give 0 to 25, and 'A' (65) to 'Z' give 26 to 51. The digit '0' (48) would
    // give 9, which is why LetterIndex looks the letter up again.
    return code > 96 ? code - 97 : code - 39;
}

void CardSerializer::DecodeCardData(const std::vector<CardDataPtr>& paramIn, std::vector<CardDataPtr>& paramOut,
                                    const std::optional<std::string>& content) {
    // A missing code or one of another length is no error and gives a random deal; only a code of
    // the right length can throw below.
    if (!content || content->size() != 52) {
        RandomCardData(paramIn, paramOut);
        return;
    }
    // Built aside, so paramOut is unchanged if a letter throws, and paramIn and paramOut may be
    // the same vector.
    std::vector<CardDataPtr> out;
    out.reserve(52);
    for (std::size_t position = 0; position < content->size(); ++position) {
        const char letter = (*content)[position];
        const int index = LetterIndex(letter);
        if (index < 0 || index >= static_cast<int>(paramIn.size()))
            throw std::out_of_range("deal code letter '" + std::string(1, letter) + "' at position " +
                                    std::to_string(position + 1) + " is not in the alphabet");
        out.push_back(paramIn[static_cast<std::size_t>(index)]);
    }
    paramOut = std::move(out);
}

void CardSerializer::RandomCardData(const std::vector<CardDataPtr>& paramIn, std::vector<CardDataPtr>& paramOut) {
    std::vector<std::pair<float, CardDataPtr>> keyed;
    keyed.reserve(paramIn.size());
    // Each card gets its key once, before the sort; drawing random numbers inside the comparison
    // would give the sort an inconsistent order.
    for (const auto& card : paramIn) keyed.emplace_back(engine::Random::value(), card);
    // Stable, so cards with equal keys keep their input order and the same random numbers always
    // give the same deal.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    paramOut.clear();
    for (auto& [key, card] : keyed) paramOut.push_back(std::move(card));
}

std::vector<CardDataPtr> CardSerializer::CanonicalCards() {
    std::vector<CardDataPtr> cards;
    for (int i = 0; i < 52; ++i) {
        auto card = std::make_shared<CardData>();
        // Inverse of CardData::Index: 40 gives rank 1 and suit 3, and 3 * 13 + 1 is 40 again.
        card->Range = static_cast<CardRange>(i % 13);
        card->Suit = static_cast<CardSuit>(i / 13);
        cards.push_back(std::move(card));
    }
    return cards;
}

std::optional<std::string> CardSerializer::CodeRefusal(std::string_view code) {
    if (const auto fault = FindCodeFault(code)) return "Not a deal code: " + *fault;
    return std::nullopt;
}

std::optional<std::string> CardSerializer::FindCodeFault(std::string_view code) {
    if (code.size() != Alphabet.size())
        return "has " + std::to_string(code.size()) + " letters instead of 52";
    // With the length already right, no foreign letter and no repeat mean that every card occurs
    // exactly once, so missing cards need no check of their own.
    std::array<bool, 52> seen{};
    for (std::size_t position = 0; position < code.size(); ++position) {
        const char letter = code[position];
        const int index = LetterIndex(letter);
        // Positions are reported from 1, as in DecodeCardData's message.
        const std::string where = " at position " + std::to_string(position + 1);
        if (index < 0)
            return "has the foreign letter '" + std::string(1, letter) + "'" + where;
        if (seen[static_cast<std::size_t>(index)]) return "repeats the letter '" + std::string(1, letter) + "'" + where;
        seen[static_cast<std::size_t>(index)] = true;
    }
    return std::nullopt;
}
