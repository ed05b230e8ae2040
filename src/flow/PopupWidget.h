#pragma once
// The identifier of every page that opens over the card table, and its name for messages.
#include <array>
#include <cstddef>
#include <string_view>

enum class PopupWidget {
    Theme = 0,
    NEWGAME_MENU,
    WIN_PAGE,
    CHESS_RESULT,
    Roulette_PAGE,
    MagicWandNotice,
    SETTING_PAGE,
    AD_BREAK,
    MagicWandGuide,
    SingleGuide,
    PauseGame,
    HOME_PAGE,
    STATS_PAGE,
};

inline constexpr std::array<std::string_view, 13> PopupWidgetNames = {
    "Theme",           "NEWGAME_MENU", "WIN_PAGE",     "CHESS_RESULT", "Roulette_PAGE", "MagicWandNotice",
    "SETTING_PAGE",    "AD_BREAK",     "MagicWandGuide", "SingleGuide", "PauseGame",     "HOME_PAGE", "STATS_PAGE"};

// "?" for a value outside the list (a cast from a bad number).
[[nodiscard]] inline std::string_view PopupWidgetName(PopupWidget widget) {
    const auto index = static_cast<std::size_t>(widget);
    return index < PopupWidgetNames.size() ? PopupWidgetNames[index] : std::string_view("?");
}
