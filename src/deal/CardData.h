#pragma once
// One card's identity: rank, suit and the back it carries. The card index is Suit * 13 + Range.
#include <memory>

#include "deal/CardTypes.h"

class CardData {
public:
    CardRange Range = CardRange::Range_A;
    CardSuit Suit = CardSuit::Club;
    CardBackGround CardBG = CardBackGround::card_back_1;

    [[nodiscard]] std::shared_ptr<CardData> Clone() const { return std::make_shared<CardData>(*this); }
    [[nodiscard]] int Index() const { return static_cast<int>(Suit) * 13 + static_cast<int>(Range); }
};

using CardDataPtr = std::shared_ptr<CardData>;
