/*
 * Turns one token of a hand-made layout into a card record and moves tokens to and from JSON.
 */
#include "deal/CardToken.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "deal/TableNumbers.h"

CardDataPtr CardToken::ToCardData() const {
    if (Id < 0 || Id > 51) throw std::out_of_range("card token id " + std::to_string(Id) + " is not a card (0-51)");
    auto card = std::make_shared<CardData>();
    // The id counts thirteen ranks per suit: id 17 gives 17 % 13 = 4 (Range_5) and 17 / 13 = 1
    // (Heart).
    card->Range = static_cast<CardRange>(Id % 13);
    card->Suit = static_cast<CardSuit>(Id / 13);
    return card;
}

void from_json(const nlohmann::json& json, CardToken& token) {
    token.Id = ReadInt(json, "Id");
    json.at("Flip").get_to(token.Flip);
    token.Gem = ReadInt(json, "Gem", 0);
}

void to_json(nlohmann::json& json, const CardToken& token) {
    json = {{"Id", token.Id}, {"Flip", token.Flip}, {"Gem", token.Gem}};
}
