/*
 * Tracks start-ups and wins on the wall clock and converts the game record to and from JSON.
 * PopWelcome and FirstWinInDay compare a stored time with the present, while UpdateLogin and
 * UpdateWinTime overwrite those times. A caller therefore has to ask first and update afterwards,
 * or the answer is false.
 */
#include "data/GamePersister.h"

#include "data/ElapsedTime.h"
#include "data/RecordFields.h"

namespace {
engine::Ticks Now() { return engine::Clock::Get().Now(); }
}  // namespace

// A run that begins in the future means the wall clock was set back; it starts again now rather
// than waiting for the clock to catch up. The first start-up ever begins the run whatever the
// clock reads, even within two days of tick 0.
void GamePersister::UpdateLogin() {
    const engine::Ticks now = Now();
    LastLoginTime = now;
    if (BeginContinusLogin <= 0 || WholeDays(now - BeginContinusLogin) >= 2 || BeginContinusLogin > now)
        BeginContinusLogin = now;
}

int GamePersister::ContinusLogin() const {
    if (BeginContinusLogin <= 0) return 0;
    const auto days = WholeDays(Now() - BeginContinusLogin);
    // Anything under one whole day is 0, as is a negative span from a clock set back: 47 hours
    // give 1, minus 30 hours give 0.
    return days > 0 ? static_cast<int>(days) : 0;
}

bool GamePersister::PopWelcome() const {
    if (BeginContinusLogin <= 0) return false;
    return DayAndHourPassed(LastLoginTime, Now());
}

// From here FirstWinInDay answers false until 25 hours have passed.
void GamePersister::UpdateWinTime() { LastWinTime = Now(); }

bool GamePersister::FirstWinInDay() const { return DayAndHourPassed(LastWinTime, Now()); }

void from_json(const nlohmann::json& json, GamePersister& record) {
    ReadCount(json, "Stage", record.Stage);
    ReadCount(json, "RouletteSeq", record.RouletteSeq);
    ReadCount(json, "CrownCount", record.CrownCount);
    ReadCount(json, "LevelID", record.LevelID);
    ReadCount(json, "MagicCount", record.MagicCount);
    ReadTime(json, "LastWinTime", record.LastWinTime);
    ReadField(json, "SoundSwitch", record.SoundSwitch);
    ReadField(json, "Tutorial", record.Tutorial);
    // The bound is one more than Journey's value, so Journey has to stay the last enumerator; a
    // kind added after it would be refused on load.
    ReadEnum(json, "GameType", record.GameType, static_cast<int>(GameType::Journey) + 1);
    // A negative stored time is clamped to 0, which the record treats as a game that never
    // finished a start-up.
    ReadTime(json, "BeginContinusLogin", record.BeginContinusLogin);
    ReadTime(json, "LastLoginTime", record.LastLoginTime);
    ReadCount(json, "HintCount", record.HintCount);
    ReadCount(json, "UndoCount", record.UndoCount);
}

// GameType is saved as its integer because ReadEnum reads a number back; reordering the
// enumerators would change what existing saves mean.
void to_json(nlohmann::json& json, const GamePersister& record) {
    json = {{"Stage", record.Stage},
            {"RouletteSeq", record.RouletteSeq},
            {"CrownCount", record.CrownCount},
            {"LevelID", record.LevelID},
            {"MagicCount", record.MagicCount},
            {"LastWinTime", record.LastWinTime},
            {"SoundSwitch", record.SoundSwitch},
            {"Tutorial", record.Tutorial},
            {"GameType", static_cast<int>(record.GameType)},
            {"BeginContinusLogin", record.BeginContinusLogin},
            {"LastLoginTime", record.LastLoginTime},
            {"HintCount", record.HintCount},
            {"UndoCount", record.UndoCount}};
}
