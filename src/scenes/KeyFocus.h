#pragma once
// What the keyboard can focus and how the arrows move between them: a pile of the table (the
// stock, the waste, a foundation, a column with no face-up card), a face-up card of a column, or
// a button or switch on screen. Stops are found where they are drawn, so the order follows the
// piles' real places (a mirrored top row included).
#include <optional>
#include <vector>

#include "engine/core/Keys.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Selectable.h"
#include "table/CardView.h"
#include "table/Tableau.h"

namespace engine {
class GameObject;
}
struct TableObjects;

struct FocusStop {
    // The pile of a pile or of a card (where the card lay when the stop was found).
    engine::Handle<Tableau> pile;
    engine::Handle<CardView> card;
    engine::Handle<engine::Selectable> control;
    // Canvas points (origin top left, y down): the part of the object in sight.
    engine::Rect bounds;

    [[nodiscard]] bool Same(const FocusStop& other) const;
    [[nodiscard]] bool Empty() const { return !pile && !card && !control; }
};

// Every pile and face-up column card of the table.
[[nodiscard]] std::vector<FocusStop> TableStops(const TableObjects& table);
// The visible controls that react, in reading order (top row first, left to right); only those
// under `within` when it is given, and none under `outside` when that is given.
[[nodiscard]] std::vector<FocusStop> ControlStops(const engine::GameObject* within, const engine::GameObject* outside);
// The nearest stop from `from` in the arrow's direction, favouring those straight ahead; nothing
// when no stop lies that way.
[[nodiscard]] std::optional<std::size_t> StepToward(const std::vector<FocusStop>& stops, const engine::Rect& from,
                                                    engine::Key arrow);
// The arrows on the table keep to its two rows: Left and Right go to the next pile of the same
// row (onto its card nearest in height), Up and Down walk a column's cards and cross between
// the top row and the columns to the pile nearest across. Nothing at the table's edge.
[[nodiscard]] std::optional<std::size_t> TableStep(const TableObjects& table, const std::vector<FocusStop>& stops,
                                                   const FocusStop& from, engine::Key arrow);
