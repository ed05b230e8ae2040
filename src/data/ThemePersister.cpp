/*
 * Stores the theme as four integers and joins the four names into one text. Loading bounds each
 * integer by the size of its name table, and ToString depends on that, as it indexes the tables
 * without a check; code that sets the fields must keep to the same range.
 */
#include "data/ThemePersister.h"

#include "data/RecordFields.h"

std::string ThemePersister::ToString() const {
    std::string text(CardBackGroundNames[static_cast<std::size_t>(CardBackGround)]);
    text += " : ";
    text += CardDeskNames[static_cast<std::size_t>(CardDesk)];
    text += " : ";
    text += PokeTypeNames[static_cast<std::size_t>(PokeType)];
    text += " : ";
    text += CardEffectNames[static_cast<std::size_t>(CardEffect)];
    return text;
}

void from_json(const nlohmann::json& json, ThemePersister& record) {
    ReadEnum(json, "CardBackGround", record.CardBackGround, static_cast<int>(CardBackGroundNames.size()));
    ReadEnum(json, "CardDesk", record.CardDesk, static_cast<int>(CardDeskNames.size()));
    ReadEnum(json, "PokeType", record.PokeType, static_cast<int>(PokeTypeNames.size()));
    ReadEnum(json, "CardEffect", record.CardEffect, static_cast<int>(CardEffectNames.size()));
}

void to_json(nlohmann::json& json, const ThemePersister& record) {
    // The saved numbers are enumerator values, so new themes belong at the end of their
    // enumeration; inserting one would shift the choice in existing saves.
    json = {{"CardBackGround", static_cast<int>(record.CardBackGround)},
            {"CardDesk", static_cast<int>(record.CardDesk)},
            {"PokeType", static_cast<int>(record.PokeType)},
            {"CardEffect", static_cast<int>(record.CardEffect)}};
}
