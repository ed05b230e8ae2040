/*
 * Plays whole deals by script and checks which usage events arrive at a local recording server,
 * and that they are logged on the machine when no endpoint is set. The delivery test pumps frames
 * and the web worker until the dump counts nothing unsent, then compares the recorded bodies with
 * the dump's analytics section. The web request state is shared by the process, so the fixture
 * resets it after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/GameRun.h"
#include "engine/io/TempFolder.h"
#include "engine/io/Web.h"
#include "services/RecordingServer.h"

namespace {

class AnalyticsFlowTest : public testing::Test {
protected:
    void TearDown() override { engine::WebRequests::Reset(); }

    // Steps the game until every logged event has been accepted by the server, waiting for the
    // web worker between frames; at most a minute of game time.
    static void DeliverAll(GameRun& run) {
        // Running out of rounds is not reported here, so the caller has to check "unsent" itself.
        for (int second = 0; second < 60 && run.Dump().at("analytics").at("unsent") != 0; ++second) {
            engine::WebRequests::WaitIdle(1);
            run.Script({"advance 1"});
        }
    }
    static std::vector<nlohmann::json> Events(const RecordingServer& server) {
        std::vector<nlohmann::json> events;
        for (const auto& received : server.received()) {
            const auto body = nlohmann::json::parse(received.body, nullptr, false);
            // A body that is not JSON parses to a discarded value instead of throwing, fails this
            // test and is skipped.
            if (body.is_object())
                for (const auto& event : body["events"]) events.push_back(event);
        }
        return events;
    }

    engine::TempFolder saves{"analytics-e2e"};
};

TEST_F(AnalyticsFlowTest, AWonDealDeliversItsStartAndFinishToTheEndpoint) {
    RecordingServer server;
    GameDriverOptions options;
    options.sets = {"game.Stage=3", "game.Tutorial=true"};
    options.settings = {"analytics_endpoint=" + server.Url("/collect")};
    GameRun run(saves.path(), options);
    run.Script({"advance 1.5", "press Play", "advance 2", "autoplay"});
    ASSERT_TRUE(run.Printed().at("autoplay").at("won"));
    DeliverAll(run);

    std::vector<std::string> names;
    for (const auto& event : Events(server)) names.push_back(event.at("name"));
    // Drops events after the third. With fewer than three it pads with empty names, so the
    // assertion below fails before events[2] is read.
    names.resize(3);
    ASSERT_EQ(names, (std::vector<std::string>{"game_start", "max_level", "game_finish"}));
    const auto events = Events(server);
    EXPECT_EQ(events[0].at("params").at("new"), true);
    // The deal started at Stage 3 and the finish is logged with the count after the win, 3 + 1 =
    // 4.
    EXPECT_EQ(events[2].at("params").at("stage"), 4);
    EXPECT_EQ(events[2].at("params").at("id"), events[0].at("params").at("id"));
    EXPECT_GT(events[2].at("params").at("step").get<int>(), 0);
    EXPECT_GT(events[2].at("params").at("time").get<float>(), 0);

    const nlohmann::json analytics = run.Dump().at("analytics");
    EXPECT_EQ(analytics.at("unsent"), 0);
    // Equal counts rule out both a lost event and one delivered twice.
    EXPECT_EQ(Events(server).size(), analytics.at("events").size());
    EXPECT_TRUE(analytics.at("variant").is_string());
    // Arrays compare in order, so this pins the order of the keys too.
    EXPECT_EQ(analytics.at("events").at(0).at("keys"), (nlohmann::json{"stage", "id", "type", "new"}));
}

TEST_F(AnalyticsFlowTest, WithoutAnEndpointTheEventsStayOnTheMachine) {
    GameDriverOptions options;
    options.sets = {"game.Stage=3", "game.Tutorial=true"};
    GameRun run(saves.path(), options);
    run.Script({"advance 1.5", "press Play", "advance 2", "autoplay", "advance 2"});
    const nlohmann::json analytics = run.Dump().at("analytics");
    // Nothing is waiting to be sent, yet the events are still in the log.
    EXPECT_EQ(analytics.at("unsent"), 0);
    ASSERT_GE(analytics.at("events").size(), 3u);
    EXPECT_TRUE(std::filesystem::exists(saves.path() / "analytics.jsonl"));
}

// Regression: the sound switch redrew itself forever once the sheet had other switches.
TEST_F(AnalyticsFlowTest, TheSettingsSwitchesFlipAndAreKept) {
    GameRun run(saves.path(), {});
    run.Script({"advance 1.5", "press Setting", "advance 1", "press ShareUsage", "advance 0.5", "press Sound",
                "advance 0.5"});
    // The fallback is the opposite of the expected value, here and after the second flip, so a
    // setting that was never stored fails the check.
    EXPECT_FALSE(engine::SettingsStore::Instance().GetBool("share_usage_data", true));
    EXPECT_EQ(run.Dump().at("records").at("game").at("SoundSwitch"), false);
    run.Script({"press ShareUsage", "advance 0.5"});
    EXPECT_TRUE(engine::SettingsStore::Instance().GetBool("share_usage_data", false));
}

}  // namespace
