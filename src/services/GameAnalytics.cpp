/*
 * Gives game happenings their event names and parameters and passes them to StatisticsController.
 * GameStart and GameFinish work as a pair through start_time, which turns the end of a game into
 * its duration.
 */
#include "services/GameAnalytics.h"

#include "engine/io/Clock.h"
#include "services/StatisticsController.h"

namespace {

float SinceStartUp() { return static_cast<float>(engine::Clock::Get().RealtimeSinceStartup()); }

void Send(const std::string& name, const AnalyticsParams& params) {
    StatisticsController::Instance()->LogEventWithParam(name, params);
}

}  // namespace

void GameAnalytics::GameStart(int stage, const std::string& cardId, GameType type, bool isNew) {
    Send("game_start", {{"stage", stage}, {"id", cardId}, {"type", GameTypeText(type)}, {"new", isNew}});
    // Each start overwrites the last, so GameFinish measures from the latest one: started at 12.5
    // s and finished at 72.5 s, it sends a time of 60.
    start_time = SinceStartUp();
}

void GameAnalytics::GameFinish(int stage, const std::string& cardId, int step, GameType type) {
    Send("game_finish", {{"stage", stage},
                         {"id", cardId},
                         {"step", step},
                         {"type", GameTypeText(type)},
                         {"time", SinceStartUp() - start_time}});
}

void GameAnalytics::LevelUp(int stage, int levelId) { Send("level_up", {{"stage", stage}, {"level", levelId}}); }

void GameAnalytics::PropsConsume(int stage, const std::string& name, int quatity) {
    // Both props events share one name and are told apart by "op". The explicit std::string keeps
    // the literal from being converted to the variant's bool.
    Send("game_props", {{"stage", stage}, {"name", name}, {"quatity", quatity}, {"op", std::string("consume")}});
}

void GameAnalytics::PropsObtain(int stage, const std::string& name, int quatity, const std::string& position) {
    Send("game_props",
         {{"stage", stage}, {"name", name}, {"quatity", quatity}, {"position", position}, {"op", std::string("obtain")}});
}
