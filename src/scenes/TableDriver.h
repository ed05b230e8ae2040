#pragma once
// What the headless driver asks of the card table: the "piles" and "moves" dump sections, and
// the card and stock gestures of its scripts. Cards are named by rank and suit ("QH", "10S"),
// piles as in the dump ("stock", "waste", "foundation0"-"foundation3", "column0"-"column6").
// Gestures are made by the caller's tap and drag (the headless driver's own), or by Frames(),
// which queues each pointer event and runs one frame for it, as the driver does.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

class CardView;
class Tableau;
struct TableObjects;

// "QH", or "#QH" for a face-down card when withFaceState is set.
[[nodiscard]] std::string CardLabel(const CardView& card, bool withFaceState = false);

// Every pile, each a list from its bottom card up. Empty when no table exists.
[[nodiscard]] nlohmann::json DumpPiles();
// The top banner's move counter; nothing when no banner exists.
[[nodiscard]] std::optional<nlohmann::json> DumpMoves();

// The card of the table with that name, or an error naming the text.
[[nodiscard]] CardView* FindCard(const TableObjects& table, std::string_view name, std::string& error);
[[nodiscard]] Tableau* FindPile(const TableObjects& table, std::string_view name, std::string& error);
// The pile's name in the dump ("column3"); empty for a pile that is not on the table.
[[nodiscard]] std::string PileName(const TableObjects& table, const Tableau& pile);
// Canvas points (origin top left, y down): where a card can be touched, and where a pile takes
// a dropped card (its last card's centre, or its empty place).
[[nodiscard]] engine::Vec2 CardTouchPoint(const CardView& card);
[[nodiscard]] engine::Vec2 PileDropPoint(const Tableau& pile);

struct TableGestures {
    std::function<void(engine::Vec2)> tap;
    std::function<void(engine::Vec2 from, engine::Vec2 to, int steps)> drag;

    // The press, each step of a drag and the release in frames of their own.
    [[nodiscard]] static TableGestures Frames(float frameTime = 1.0f / 60);
};

// Each returns nothing on success, else an error message naming the bad argument.
std::optional<std::string> TapCard(std::string_view card, const TableGestures& gestures);
std::optional<std::string> DragCard(std::string_view card, std::string_view pile, int steps,
                                    const TableGestures& gestures);
std::optional<std::string> TapStock(const TableGestures& gestures);

// How the script driver takes the table's part: dump sections "piles" and "moves" (null while no
// move counter exists) and the commands "tap-card CARD", "drag-card CARD PILE [STEPS]" and
// "tap-stock". A command's handler throws std::invalid_argument with the message of a bad line.
struct TableDriverHost {
    std::function<void(std::string name, std::function<nlohmann::json()> section)> addSection;
    using Command = std::function<void(const std::vector<std::string>& words)>;
    std::function<void(std::string name, std::string usage, Command run)> addCommand;
    TableGestures gestures;
};
void RegisterTableDriver(const TableDriverHost& host);
