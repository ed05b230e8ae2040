#pragma once
// The game's event bus: one record kind, UBusEvent, heard by every subscriber the moment it is
// posted (UBus::Post delivers now; a caller that wants the next frame hands the post to the
// main-thread queue itself). Scene::Reset ends every subscription.
#include <any>
#include <array>
#include <string_view>

#include "engine/time/EventBus.h"

enum class UBusEventType {
    CARD_OPEN = 0,
    CARD_CLOSE,
    DESK_REFRESH,
    EFFECT_REFRESH,
    CARD_FRONT_REFRESH,
    CARD_BG_REFRESH,
    THEME_REFRESH,
    MAGIC_WAND_USE,
    REPLAY,
    NEW_GAME,
    RETURN_HOME,
    SHOW_THEME,
    SHOW_SETTING,
    CHECK_COLLECT,
    Roulette_Show,
    ADD_MAGICWAND_AMOUNT,
    ADD_EXP_AMOUNT,
    UPDATE_MAGICWAND_AMOUNT,
    UPDATE_HINT_AMOUNT,
    UPDATE_UNDO_AMOUNT,
    UPDATE_EXP_AMOUNT,
    MAGICWAND_SHOW,
    MAGICWAND_DRAW,
    MAGICWAND_GUIDE,
    MAGICWAND_HIDE,
    MAGICWAND_NOTICE,
    PROPDECK_ENABLE,
    PROPDECK_DISABLE,
    SHOW_STATS,
};

inline constexpr std::array<std::string_view, 29> UBusEventTypeNames = {
    "CARD_OPEN", "CARD_CLOSE", "DESK_REFRESH", "EFFECT_REFRESH", "CARD_FRONT_REFRESH",
    "CARD_BG_REFRESH", "THEME_REFRESH", "MAGIC_WAND_USE", "REPLAY", "NEW_GAME", "RETURN_HOME",
    "SHOW_THEME", "SHOW_SETTING", "CHECK_COLLECT", "Roulette_Show", "ADD_MAGICWAND_AMOUNT",
    "ADD_EXP_AMOUNT", "UPDATE_MAGICWAND_AMOUNT", "UPDATE_HINT_AMOUNT", "UPDATE_UNDO_AMOUNT",
    "UPDATE_EXP_AMOUNT", "MAGICWAND_SHOW", "MAGICWAND_DRAW", "MAGICWAND_GUIDE", "MAGICWAND_HIDE",
    "MAGICWAND_NOTICE", "PROPDECK_ENABLE", "PROPDECK_DISABLE", "SHOW_STATS"};

// `data` is empty for most kinds; the kinds that carry one say what it holds (an int for the
// ADD_* amounts, a std::vector<MoveAction> for MAGICWAND_DRAW).
struct UBusEvent {
    UBusEventType type = UBusEventType::CARD_OPEN;
    std::any data;
};

class UBus {
public:
    [[nodiscard]] static engine::EventBus<UBusEvent>& Get();
    static void Post(UBusEventType type, std::any data = {});
};
