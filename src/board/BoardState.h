#pragma once
// The board's state as the headless driver's dump shows it: "undo" (how many moves can be
// taken back now) and "autoCollect" (whether the auto-collect button is on offer).
#include <nlohmann/json_fwd.hpp>

[[nodiscard]] int BoardUndoCount();
// False when the scene holds no board.
[[nodiscard]] bool BoardAutoCollectOffered();
// The deal on the table: id, kind, code and, for the day's deal, its date; null without a board.
[[nodiscard]] nlohmann::json BoardDealSection();
