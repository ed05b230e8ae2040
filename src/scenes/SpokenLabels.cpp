/*
 * Builds the spoken sentence for a card, a pile or a control from small pieces joined by commas.
 * Cards and piles are described from their own state and from their place in TableObjects, where a
 * pile is recognised by its address. Controls are described from the texts around them in the
 * object tree, then from saved prop counts and switch state. An empty string from a helper means
 * it has nothing to say, and the callers use that to try the next source or leave a part out.
 */
#include "scenes/SpokenLabels.h"

#include <array>
#include <string_view>

#include "data/DataManager.h"
#include "data/GamePersister.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/core/Toggle.h"
#include "scenes/TableScene.h"
#include "table/CardView.h"

namespace {

// Indexed directly by the card's range value, so the order must match it from ace at 0 to king at
// 12: value 11 reads "Queen".
constexpr std::array<std::string_view, 13> RankWords = {"Ace", "Two",   "Three", "Four", "Five",  "Six", "Seven",
                                                        "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
// In CardSuit order.
constexpr std::array<std::string_view, 4> SuitWords = {"clubs", "hearts", "diamonds", "spades"};

// Adds one because listeners count from 1: index 2 with "Column" gives "Column 3".
std::string Numbered(const char* kind, std::size_t index) { return std::string(kind) + " " + std::to_string(index + 1); }

std::string CardCount(int count) {
    if (count == 0) return "empty";
    return std::to_string(count) + (count == 1 ? " card" : " cards");
}

// The first text with something in it, on the object or below it.
std::string OwnText(const engine::GameObject& object) {
    // The object's own text wins over its children's; an empty one is passed over so that the
    // search goes on below.
    if (const auto* text = object.GetComponent<engine::Text>(); text && !text->plainText().empty())
        return text->plainText();
    for (int i = 0; i < object.childCount(); ++i)
        if (std::string found = OwnText(*object.GetChild(i)); !found.empty()) return found;
    return {};
}

// A switch of the settings sheet has its words beside it, on a sibling named after it.
std::string SideText(const engine::GameObject& object) {
    const engine::GameObject* parent = object.parent();
    if (!parent) return {};
    for (int i = 0; i < parent->childCount(); ++i) {
        const engine::GameObject* sibling = parent->GetChild(i);
        // For a switch object "Sound" this matches "SoundLabel". A match without a Text component
        // does not end the search.
        if (sibling->name == object.name + "Label")
            if (const auto* text = sibling->GetComponent<engine::Text>()) return text->plainText();
    }
    return {};
}

// How many of a menu bar's prop are left, for the buttons named after the props.
std::string PropsLeft(std::string_view name) {
    // Without saved game data there is no count to give, so the label stays as it is.
    const GamePersister* game = DataManager::Instance().GamePersister.get();
    if (!game) return {};
    if (name == "MagicWand") return std::to_string(game->MagicCount) + " left";
    if (name == "Hint") return std::to_string(game->HintCount) + " left";
    if (name == "Undo") return std::to_string(game->UndoCount) + " left";
    return {};
}

}  // namespace

std::string SpokenCardName(const CardView& card) {
    if (!card.FrontVisable()) return "Face-down card";
    return std::string(RankWords[static_cast<std::size_t>(card.cardRange())]) + " of " +
           std::string(SuitWords[static_cast<std::size_t>(card.cardSuit())]);
}

std::string SpokenPileName(const TableObjects& table, const Tableau& pile) {
    if (&pile == table.stock) return "Stock";
    if (&pile == table.waste) return "Waste";
    // The first two piles have fixed names; these are numbered by their position in the table's
    // lists.
    for (std::size_t i = 0; i < table.foundations.size(); ++i)
        if (&pile == table.foundations[i]) return Numbered("Foundation", i);
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (&pile == table.columns[i]) return Numbered("Column", i);
    return {};
}

std::string SpokenCardLabel(const TableObjects& table, const CardView& card) {
    std::string label = SpokenCardName(card);
    if (const Tableau* pile = card.tableau()) {
        // The lowercase step below shifts one ASCII letter, which works because the pile names
        // start with a capital; the empty check keeps front() off an empty string.
        std::string where = SpokenPileName(table, *pile);
        // "column 3" reads on from the card's name.
        if (!where.empty()) where.front() = static_cast<char>(where.front() - 'A' + 'a');
        if (!where.empty()) label += ", " + where;
    }
    return label;
}

std::string SpokenPileLabel(const TableObjects& table, const Tableau& pile) {
    // A foundation is announced by its top card, other piles by their size; an empty foundation
    // has no top card and falls back to "empty".
    const bool foundation = SpokenPileName(table, pile).starts_with("Foundation");
    const CardView* top = pile.LastCard();
    return SpokenPileName(table, pile) + ", " + (foundation && top ? SpokenCardName(*top) : CardCount(pile.Count()));
}

std::string SpokenControlLabel(const engine::Selectable& control) {
    const engine::GameObject& object = *control.gameObject();
    // Words beside the control come first, then words on or inside it, and the object's name is
    // the last resort, so a control without text still gets a label.
    std::string label = SideText(object);
    if (label.empty()) label = OwnText(object);
    if (label.empty()) label = object.name;
    // Looked up by the object's name, not by the label found above, so the displayed wording can
    // change without losing the count.
    if (std::string left = PropsLeft(object.name); !left.empty()) label += ", " + left;
    if (const auto* toggle = dynamic_cast<const engine::Toggle*>(&control)) label += toggle->isOn() ? ", on" : ", off";
    return label;
}
