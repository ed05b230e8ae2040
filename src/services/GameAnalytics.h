#pragma once
// The game's analytics events, each built with its parameters in their fixed order and handed to
// the analytics manager. `start_time` is the real time since start-up at which the current deal
// began; a finished deal reports the seconds since then.
#include <string>

#include "deal/CardTypes.h"

class GameAnalytics {
public:
    static inline float start_time = 0;

    static void GameStart(int stage, const std::string& cardId, GameType type, bool isNew);
    static void GameFinish(int stage, const std::string& cardId, int step, GameType type);
    static void LevelUp(int stage, int levelId);
    static void PropsConsume(int stage, const std::string& name, int quatity);
    static void PropsObtain(int stage, const std::string& name, int quatity, const std::string& position);
};
