#pragma once
// The theme record: the applied card back, desk, card-face set and card effect.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "deal/CardTypes.h"

class ThemePersister {
public:
    static constexpr std::string_view TypeName = "ThemePersister";

    ::CardBackGround CardBackGround = CardBackGround::card_back_1;
    ::CardDesk CardDesk = CardDesk::desk_bg_1;
    ::PokeType PokeType = PokeType::poker_1;
    ::CardEffect CardEffect = CardEffect::effect_card_1;

    [[nodiscard]] std::shared_ptr<ThemePersister> Clone() const { return std::make_shared<ThemePersister>(*this); }
    // "card_back_1 : desk_bg_1 : poker_1 : effect_card_1"
    [[nodiscard]] std::string ToString() const;
};

void from_json(const nlohmann::json& json, ThemePersister& record);
void to_json(nlohmann::json& json, const ThemePersister& record);
