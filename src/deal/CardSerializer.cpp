#include "deal/CardSerializer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/io/Random.h"

std::string CardSerializer::CardToAlphabet(const CardData& card) {
    return std::string(1, Alphabet.at(static_cast<std::size_t>(card.Index())));
}

int CardSerializer::AlphabetToIndex(char c) {
    const int code = static_cast<unsigned char>(c);
    return code > 96 ? code - 97 : code - 39;
}

void CardSerializer::DecodeCardData(const std::vector<CardDataPtr>& paramIn, std::vector<CardDataPtr>& paramOut,
                                    const std::optional<std::string>& content) {
    if (!content || content->size() != 52) {
        RandomCardData(paramIn, paramOut);
        return;
    }
    std::vector<CardDataPtr> out;
    out.reserve(52);
    for (std::size_t position = 0; position < content->size(); ++position) {
        const char letter = (*content)[position];
        const int index = AlphabetToIndex(letter);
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
    for (const auto& card : paramIn) keyed.emplace_back(engine::Random::value(), card);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    paramOut.clear();
    for (auto& [key, card] : keyed) paramOut.push_back(std::move(card));
}

std::vector<CardDataPtr> CardSerializer::CanonicalCards() {
    std::vector<CardDataPtr> cards;
    for (int i = 0; i < 52; ++i) {
        auto card = std::make_shared<CardData>();
        card->Range = static_cast<CardRange>(i % 13);
        card->Suit = static_cast<CardSuit>(i / 13);
        cards.push_back(std::move(card));
    }
    return cards;
}
