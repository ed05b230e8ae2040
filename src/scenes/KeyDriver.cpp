/*
 * Gives a driver host two dump sections and one command for keyboard play. The sections look up
 * the KeyboardPlay component anew on each call, give null when the scene has none, and read stops,
 * focus and held card through its const methods, so a dump moves nothing. The command works the
 * other way: it parses a key name, queues the press in engine::Input and then advances the host by
 * one frame.
 */
#include "scenes/KeyDriver.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "scenes/KeyboardPlay.h"
#include "scenes/SpokenLabels.h"
#include "scenes/TableDriver.h"
#include "scenes/TableScene.h"

namespace {

constexpr float OneFrame = 1.0f / 60;

KeyboardPlay* FindKeyboard() { return engine::Scene::Get().FindObjectOfType<KeyboardPlay>(); }

// "card" with the card's notation, "pile" with the pile's dump name, "control" with the object's
// name, or "none".
nlohmann::json Describe(const KeyboardPlay& play, const FocusStop& stop) {
    // Without a table a card is still named but its pile is left out, and a bare pile stays at
    // kind "none".
    const Table* table = play.table.Get();
    nlohmann::json json{{"kind", "none"}, {"name", nullptr}, {"label", play.Label(stop)}};
    // The card is tested before the pile because a card's stop carries its pile too and would
    // otherwise be reported as the pile.
    if (const CardView* card = stop.card.Get()) {
        json["kind"] = "card";
        json["name"] = CardLabel(*card);
        if (table && card->tableau()) json["pile"] = PileName(table->objects, *card->tableau());
    } else if (const engine::Selectable* control = stop.control.Get()) {
        json["kind"] = "control";
        json["name"] = control->gameObject()->name;
    } else if (const Tableau* pile = stop.pile.Get(); pile && table) {
        json["kind"] = "pile";
        json["name"] = PileName(table->objects, *pile);
    }
    // Label gives an empty string for an empty stop; null keeps "no focus" apart from an object
    // whose label is empty.
    if (stop.Empty()) json["label"] = nullptr;
    return json;
}

nlohmann::json FocusSection() {
    const KeyboardPlay* play = FindKeyboard();
    if (!play) return nullptr;
    nlohmann::json focus = Describe(*play, play->Focus());
    focus["held"] = play->Held().card ? Describe(*play, play->Held()) : nlohmann::json(nullptr);
    return focus;
}

// The cards of a pile in sight: every card of a column, the top card of any other pile.
void AddCardLabels(const TableObjects& table, const Tableau& pile, nlohmann::json& labels) {
    const bool column = std::find(table.columns.begin(), table.columns.end(), &pile) != table.columns.end();
    // A column of seven cards adds seven labels, face-down ones included; a waste of three adds
    // one, and the stock adds none beyond its pile label.
    if (column)
        for (const CardView* card : pile.cards) labels.push_back(SpokenCardLabel(table, *card));
    else if (const CardView* top = pile.LastCard(); top && &pile != table.stock)
        labels.push_back(SpokenCardLabel(table, *top));
}

void AddPileLabels(const TableObjects& table, nlohmann::json& labels) {
    std::vector<const Tableau*> piles = {table.stock, table.waste};
    piles.insert(piles.end(), table.foundations.begin(), table.foundations.end());
    piles.insert(piles.end(), table.columns.begin(), table.columns.end());
    for (const Tableau* pile : piles) {
        if (!pile) continue;
        labels.push_back(SpokenPileLabel(table, *pile));
        AddCardLabels(table, *pile, labels);
    }
}

nlohmann::json LabelsSection() {
    const KeyboardPlay* play = FindKeyboard();
    if (!play) return nullptr;
    nlohmann::json visible = nlohmann::json::array();
    const std::vector<FocusStop> stops = play->Stops();
    // The table is in sight when no page covers it: then its stops come first.
    const bool tableInView = std::any_of(stops.begin(), stops.end(), [](const FocusStop& s) { return !s.control; });
    // Labels come from the table's piles and not from the stops, since the stops leave out
    // face-down cards.
    if (const Table* table = play->table.Get(); table && tableInView) AddPileLabels(table->objects, visible);
    for (const FocusStop& stop : stops)
        if (stop.control) visible.push_back(play->Label(stop));
    const FocusStop focus = play->Focus();
    return {{"focused", focus.Empty() ? nlohmann::json(nullptr) : nlohmann::json(play->Label(focus))},
            {"visible", std::move(visible)}};
}

}  // namespace

void RegisterKeyDriver(const GameDriverHost& host) {
    host.addSection("focus", FocusSection);
    host.addSection("labels", LabelsSection);
    // The advance function is copied into the command, which therefore needs no reference to
    // `host` when it runs later.
    host.addCommand("key", "key NAME", [advance = host.advance](const std::vector<std::string>& words) {
        // Both checks throw before anything is queued, so a bad command runs no frame. "key
        // Ctrl+Z" is one word and passes; "key Ctrl Z" is two and is refused.
        if (words.size() != 1) throw std::invalid_argument("key: expected key NAME (such as Left, Enter or Ctrl+Z)");
        const auto press = engine::ParseKeyName(words[0]);
        if (!press)
            throw std::invalid_argument("key: unknown key '" + words[0] + "' (keys: " + engine::KnownKeyNames() +
                                        "; Ctrl+ or Shift+ in front)");
        engine::Input::Get().PushKey(*press);
        advance(OneFrame);
    });
}
