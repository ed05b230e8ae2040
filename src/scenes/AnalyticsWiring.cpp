/*
 * Plugs analytics functions into slots that the game calls, and reads the run's log back for the
 * driver's dump. Connect fills the slots, Start brings up the services and hooks the end of
 * loading, and AnalyticsSection turns the logged events into JSON.
 */
#include "scenes/AnalyticsWiring.h"

#include "board/CardBoard.h"
#include "flow/LoadingPage.h"
#include "pages/ExpProgress.h"
#include "pages/MagicWandNotice.h"
#include "services/ABTestUtils.h"
#include "services/GameAnalytics.h"
#include "services/StatisticsController.h"

namespace AnalyticsWiring {

void Connect(CardBoard& board) {
    board.hooks.GameStart = GameAnalytics::GameStart;
    board.hooks.GameFinish = GameAnalytics::GameFinish;
    // The controller is looked up at each call, so the slot holds no pointer to it.
    board.hooks.SetUserProperty = [](const std::string& name, const std::string& value) {
        StatisticsController::Instance()->SetUserProperty(name, value);
    };
    PropAnalytics::Install(GameAnalytics::PropsConsume, GameAnalytics::PropsObtain);
    LevelAnalytics::Install(GameAnalytics::LevelUp);
}

void Start(LoadingPage& page) {
    StatisticsController::Instance();
    ABTestUtils::Instance();
    page.Loaded = [] { StatisticsController::Instance()->OnLoadingFinished(); };
}

nlohmann::json AnalyticsSection() {
    nlohmann::json events = nlohmann::json::array();
    StatisticsController* controller = StatisticsController::Instance();
    for (const auto& logged : controller->LoggedThisRun()) {
        // The dump's objects sort their keys, so the parameters' order is given beside them.
        nlohmann::json keys = nlohmann::json::array();
        for (const auto& item : logged.params.items()) keys.push_back(item.key());
        // The round trip through text yields plain json, which sorts object keys: parameters
        // logged as b, a are dumped as a, b, while "keys" still reads b, a.
        events.push_back({{"name", logged.name}, {"params", nlohmann::json::parse(logged.params.dump())}, {"keys", keys}});
    }
    const ABTestUtils* ab = ABTestUtils::Instance();
    nlohmann::json variant = nullptr;
    if (ab && ab->IsReady()) variant = VariantName(ab->variant());
    return {{"events", events}, {"variant", variant}, {"unsent", controller->UnsentCount()}};
}

}  // namespace AnalyticsWiring
