#pragma once
// The banner that says the deal can no longer be won, just above the menu bar, with its two
// ways on: Undo and New deal, which do what the menu bar's Undo and Play do.
struct TableObjects;
class CardBoard;
class LostDealWatch;
class MainMenuDeck;

namespace engine {
class GameObject;
}

namespace LostDealBanner {

inline constexpr const char* Message = "This deal can no longer be won";

// "LostDealBanner" beside the menu bar inside its safe area, hidden, with the watch that shows it.
LostDealWatch* Build(CardBoard& board, const TableObjects& table, MainMenuDeck& menu);

}  // namespace LostDealBanner
