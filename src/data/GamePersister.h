#pragma once
// The game record: deals won, experience, level, props, sound switch, tutorial state, the kind of
// the next deal, and the login and win times behind the daily welcome and the first win of the day.
// Times are ticks of the local wall clock, read through the engine clock.
#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "deal/CardTypes.h"
#include "engine/io/Clock.h"

class GamePersister {
public:
    static constexpr std::string_view TypeName = "GamePersister";

    std::int32_t Stage = 0;
    std::int32_t RouletteSeq = 0;
    std::int32_t CrownCount = 0;
    std::int32_t LevelID = 0;
    std::int32_t MagicCount = 5;
    engine::Ticks LastWinTime = 1;  // so far back that the first win is always the first of its day
    bool SoundSwitch = true;
    bool Tutorial = false;
    ::GameType GameType = GameType::Winning;
    engine::Ticks BeginContinusLogin = 0;  // 0: the game has never finished a start-up
    engine::Ticks LastLoginTime = 0;
    std::int32_t HintCount = 2;
    std::int32_t UndoCount = 10;

    [[nodiscard]] bool FirstDayLogin() const { return BeginContinusLogin == 0; }
    // Records a start-up; the first one ever, or a run broken by two or more whole days, starts
    // the login run now.
    void UpdateLogin();
    // Whole days of the current login run.
    [[nodiscard]] int ContinusLogin() const;
    // The welcome page is due: never on a first start-up, else 25 hours after the last one.
    [[nodiscard]] bool PopWelcome() const;
    void UpdateWinTime();
    [[nodiscard]] bool FirstWinInDay() const;
};

void from_json(const nlohmann::json& json, GamePersister& record);
void to_json(nlohmann::json& json, const GamePersister& record);
