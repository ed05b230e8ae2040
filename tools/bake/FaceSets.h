#pragma once
// The nine card-face sets, one atlas per `PokeType` value, each holding the 52 pictures named as
// the card view asks for them ("CARD_Club_A" ... "CARD_Spade_K"), plus the set's thumbnail.
#include "BakeJob.h"

#include "deal/CardTypes.h"

#include <string>
#include <vector>

[[nodiscard]] std::vector<BakeJob> FaceSetJobs();
// The picture name of a card: "CARD_" + suit name + "_" + rank name.
[[nodiscard]] std::string CardSpriteName(CardSuit suit, CardRange range);
// The deck files the face sets and backs read, relative to the decks folder (for the build's
// dependency list).
[[nodiscard]] std::vector<std::string> DeckFiles();
