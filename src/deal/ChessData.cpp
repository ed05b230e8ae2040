/*
 * Keeps the canonical cards and builds the current deal from them, either by shuffling or by
 * decoding a deal code. The last deal stays in _dealCards, so a replay hands it back untouched.
 */
#include "deal/ChessData.h"

#include <stdexcept>

#include "deal/CardSerializer.h"
#include "engine/io/Log.h"

ChessData::ChessData() { LoadCards(); }

void ChessData::LoadCards() { Cards = CardSerializer::CanonicalCards(); }

const std::vector<CardDataPtr>& ChessData::GeneratorCards(bool isNewGame, const std::string& cardLevelData,
                                                          GameType playType) {
    if (!isNewGame) return _dealCards;
    // Cleared before the switch so that a kind without a source returns an empty list, not the
    // previous deal.
    _dealCards.clear();
    switch (playType) {
        case GameType::Random:
        case GameType::DailyChallenge:
        case GameType::Hard:
            CardSerializer::RandomCardData(Cards, _dealCards);
            break;
        case GameType::Winning:
            DecodeOrShuffle(cardLevelData);
            break;
        default:
            break;
    }
    return _dealCards;
}

void ChessData::DecodeOrShuffle(const std::string& code) {
    try {
        CardSerializer::DecodeCardData(Cards, _dealCards, code);
    } catch (const std::out_of_range& e) {
        // The fault is logged with the code before the fallback, since the player gets an ordinary
        // shuffled table.
        engine::Log::Error(std::string("deal code \"") + code + "\" cannot be dealt: " + e.what() + "; shuffling");
        CardSerializer::RandomCardData(Cards, _dealCards);
    }
}
