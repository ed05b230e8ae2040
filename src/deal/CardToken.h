#pragma once
// One card of a hand-made layout (the tutorial deal), as the layout table spells it.
#include <nlohmann/json_fwd.hpp>

#include "deal/CardData.h"

class CardToken {
public:
    int Id = 0;         // the card index, Suit * 13 + Range
    bool Flip = false;  // dealt face up
    int Gem = 0;        // kept from the table; the game gives it no meaning

    // The card alone: the board reads Flip itself. Throws std::out_of_range for an Id outside 0-51.
    [[nodiscard]] CardDataPtr ToCardData() const;
};

void from_json(const nlohmann::json& json, CardToken& token);
void to_json(nlohmann::json& json, const CardToken& token);
