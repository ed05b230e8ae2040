#pragma once
// Keeps the deal in play in the "current" record: after every completed move (once the cards
// have come to rest) and whenever the app stops or goes to the background. A frame whose table
// matches the last one kept writes nothing; the clock alone never makes a write.
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

class CardBoard;

class DealKeeper : public engine::Component {
public:
    CardBoard* board = nullptr;

    void Update(float dt) override;
    // Writes the table as it is now, clock included, when a deal is in play.
    void KeepNow();

private:
    nlohmann::json kept_;
};
