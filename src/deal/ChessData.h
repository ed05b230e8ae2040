#pragma once
// The deal generator: owns the 52 canonical cards and turns a deal kind and a deal code into the
// ordered list the board lays out (the first 28 form the columns, the rest the stock).
#include <string>
#include <vector>

#include "deal/CardData.h"
#include "platform/Singleton.h"

// One per process on its own scene object (Instance); a scene reset gives a fresh one.
class ChessData : public Singleton<ChessData> {
public:
    ChessData();

    // A replay (isNewGame false) returns the previous list whatever the kind. Random,
    // DailyChallenge and Hard shuffle; Winning decodes cardLevelData (a code that is not 52 long
    // shuffles); the other kinds have no source and give an empty list. A code with a foreign
    // letter is logged and shuffled rather than leaving the table without cards.
    const std::vector<CardDataPtr>& GeneratorCards(bool isNewGame, const std::string& cardLevelData, GameType playType);

    // The canonical cards, index order; the deal lists hold these same records.
    std::vector<CardDataPtr> Cards;

private:
    void LoadCards();
    void DecodeOrShuffle(const std::string& code);

    std::vector<CardDataPtr> _dealCards;
};
