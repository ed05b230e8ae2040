#pragma once
// What the headless driver asks of the whole game: the options that prepare a run (a fixed deal
// code, record fields set before start-up, ads on or off), the "records" dump section, the back
// control and autoplay. Registered through slots the front end fills, as the table's driver is.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/io/Clock.h"
#include "scenes/GameScene.h"
#include "scenes/TableDriver.h"

struct GameDriverOptions {
    // Every new Winning deal decodes this instead of its configured code (the headless --deal,
    // which the scripted tests lean on).
    std::optional<std::string> deal;
    // Dealt once by its code when loading is done, outside the difficulty layers, as the new-game
    // page's code field deals it (the window's --deal).
    std::optional<std::string> startDeal;
    // "RECORD.FIELD=VALUE" in the order given; RECORD is game, theme, roulette or stage.
    std::vector<std::string> sets;
    // The headless run plays without ads unless asked.
    bool ads = false;
    // The wall clock at start-up, on the manual clock.
    std::optional<engine::Ticks> now;
    // "KEY=VALUE" settings-store values in the order given.
    std::vector<std::string> settings;
};

struct GameOptionHost {
    // Returns an error message for a bad value, nothing when the value is taken.
    using Apply = std::function<std::optional<std::string>(std::string_view value)>;
    std::function<void(std::string name, std::string valueName, std::string help, Apply apply, bool repeatable)> addOption;
};

// --deal CODE, --set RECORD.FIELD=VALUE (repeatable), --set-setting KEY=VALUE (repeatable),
// --ads on|off and --now YYYY-MM-DDTHH:MM,
// each checked as it is parsed and stored in `options` (which must outlive the command line).
void RegisterGameOptions(const GameOptionHost& host, GameDriverOptions& options);

// Sets the wall clock, applies the sets to the loaded records and the deal code to the deal
// table; the first problem is returned, naming the option's text.
[[nodiscard]] std::optional<std::string> ApplyGameOptions(const GameDriverOptions& options);
// ApplyGameOptions, then the game scene; the error leaves the scene unbuilt.
[[nodiscard]] std::optional<std::string> StartGameScene(const GameDriverOptions& options);

// Checks one "RECORD.FIELD=VALUE" against the records' fields without touching any record.
[[nodiscard]] std::optional<std::string> CheckRecordSet(std::string_view text);
// Sets one field of the loaded record; the error names the text.
[[nodiscard]] std::optional<std::string> ApplyRecordSet(std::string_view text);
// Stores one "KEY=VALUE" in the settings store: true and false as switches, a whole number as a
// number, anything else as text. The error names the text.
[[nodiscard]] std::optional<std::string> ApplySettingSet(std::string_view text);
// The four persisted records as the game holds them now, field by field, by save key.
[[nodiscard]] nlohmann::json DumpRecords();

struct GameDriverHost {
    std::function<void(std::string name, std::function<nlohmann::json()> section)> addSection;
    using Command = std::function<void(const std::vector<std::string>& words)>;
    std::function<void(std::string name, std::string usage, Command run)> addCommand;
    TableGestures gestures;
    // Runs frames for that long; autoplay waits with it while cards fly.
    std::function<void(float seconds)> advance;
    std::function<void(const nlohmann::json& line)> print;
};

// The "records" and "analytics" sections and the commands "back" and "autoplay" (which prints what it played).
// A command's handler throws std::invalid_argument with the message of a bad line.
void RegisterGameDriver(const GameDriverHost& host);
