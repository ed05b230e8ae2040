#pragma once
// The deal in progress as the "current" record keeps it, so that a restart, a kill or a phone
// ending the app in the background brings the table back as it was after the last completed
// move: every pile, the moves that can still be taken back, the counters, the clock, the deal's
// identity and which helpers the player has used on it.
//
// Unlike the other records a "current" record is read strictly: a table that could not have been
// played (a card missing or twice, a broken pile, an undo that does not fit, an unknown version)
// is refused as a whole, since half a table is worse than a fresh deal.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "deal/CardTypes.h"

struct CurrentDeal {
    static constexpr std::string_view TypeName = "CurrentDeal";
    static constexpr int CurrentVersion = 1;
    static constexpr std::size_t PileCount = 13;
    static constexpr std::size_t MaxUndo = 5;
    // The lesson's steps run from 0 (its welcome) to this one.
    static constexpr int LastTutorialStep = 13;

    // One pile, bottom card first; cards named as the driver names them, "#" before a face-down one.
    struct Pile {
        std::string name;
        std::vector<std::string> cards;
    };
    // A move that can still be taken back; the cards bottom-most first.
    struct Move {
        std::string from;
        std::string to;
        std::vector<std::string> cards;
        bool lastOpen = false;
    };

    int version = CurrentVersion;
    int id = 0;
    GameType kind = GameType::Winning;
    std::string code;
    // "YYYY-MM-DD" for the day's deal, empty otherwise.
    std::string date;
    // Served by the difficulty layers (not the day's deal nor a deal by its code).
    bool layered = true;
    // In the order of PileNames().
    std::vector<Pile> piles;
    // Oldest first; the last is the one the next undo takes back.
    std::vector<Move> undo;
    int moves = 0;
    float clock = 0;
    // The player has touched the table: the clock runs and leaving the deal counts as a loss.
    bool started = false;
    bool usedHint = false;
    bool usedUndo = false;
    bool usedWand = false;
    // The step the lesson was at when the table is the tutorial's, -1 for any other deal.
    int tutorialStep = -1;

    // "stock", "waste", "foundation0"-"foundation3", "column0"-"column6".
    [[nodiscard]] static const std::vector<std::string>& PileNames();

    // The first reason the table could not have been played, or nothing.
    [[nodiscard]] std::optional<std::string> FindFault() const;

    // The stored table, nothing when there is none, or the reason it was refused.
    using Loaded = std::variant<std::monostate, CurrentDeal, std::string>;
    [[nodiscard]] static Loaded Read(const nlohmann::json& stored);
};

void to_json(nlohmann::json& json, const CurrentDeal& deal);
