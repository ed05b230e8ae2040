/*
 * Checks the path of an analytics event: GameAnalytics builds it, StatisticsController logs it to
 * a local file and, when an endpoint is set, queues it for sending in batches. A recording server
 * plays the endpoint, so the tests can refuse batches and read what arrived. Sending needs both
 * frames and a web worker, hence the tests wait through RunUntil before they look. The last two
 * tests exercise the log file alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/Clock.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/Web.h"
#include "flow/PopupFixture.h"
#include "services/AnalyticsLog.h"
#include "services/GameAnalytics.h"
#include "services/RecordingServer.h"
#include "services/StatisticsController.h"

namespace {

using nlohmann::ordered_json;

class AnalyticsTest : public PopupFixture {
protected:
    // Web requests are dropped before the world they would answer into is taken down.
    void TearDown() override {
        engine::WebRequests::Reset();
        PopupFixture::TearDown();
    }
    // Looked up on each call, so it also finds the new instance after Restart.
    static StatisticsController& Controller() { return *StatisticsController::Instance(); }
    // Frames until `done` holds, letting the web worker answer between them; at most `seconds`.
    static bool RunUntil(const std::function<bool()>& done, float seconds = 30) {
        // Counts game time, not real time: the sender's back-off passes in frames, while WaitIdle
        // gives the worker real time to finish.
        for (float waited = 0; waited < seconds; waited += Frame) {
            if (done()) return true;
            engine::WebRequests::WaitIdle(0.5);
            engine::Step(Frame);
        }
        // The last frame may have fulfilled the condition, so it is asked once more.
        return done();
    }
    // The names of the events the server has accepted, in the order it received them.
    static std::vector<std::string> EventNames(const RecordingServer& server) {
        std::vector<std::string> names;
        for (const auto& received : server.received()) {
            const auto body = nlohmann::json::parse(received.body);
            for (const auto& event : body["events"]) names.push_back(event["name"]);
        }
        return names;
    }
    // The address is kept in the settings, so it still applies after a Restart.
    static void UseEndpoint(const RecordingServer& server) {
        engine::SettingsStore::Instance().SetString(StatisticsController::EndpointKey, server.Url("/events"));
    }
};

// Takes ordered_json because plain json sorts its keys, which would hide the order under test.
std::vector<std::string> Keys(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

struct EventCase {
    const char* what;
    std::function<void()> send;
    std::string name;
    std::string params;  // the parameters as JSON, keys in their order
};

TEST_F(AnalyticsTest, EveryEventCarriesItsParametersInOrder) {
    const std::vector<EventCase> cases = {
        {"deal start", [] { GameAnalytics::GameStart(3, "1042", GameType::Winning, true); }, "game_start",
         R"({"stage":3,"id":"1042","type":"Winning","new":true})"},
        {"replay", [] { GameAnalytics::GameStart(3, "1042", GameType::Random, false); }, "game_start",
         R"({"stage":3,"id":"1042","type":"Random","new":false})"},
        {"level up", [] { GameAnalytics::LevelUp(7, 4); }, "level_up", R"({"stage":7,"level":4})"},
        {"prop used", [] { GameAnalytics::PropsConsume(2, "hint", 1); }, "game_props",
         R"({"stage":2,"name":"hint","quatity":1,"op":"consume"})"},
        {"prop won", [] { GameAnalytics::PropsObtain(2, "magic", 3, "roulette"); }, "game_props",
         R"({"stage":2,"name":"magic","quatity":3,"position":"roulette","op":"obtain"})"},
    };
    for (const auto& c : cases) {
        c.send();
        // The event is in the run's log as soon as the call returns, so no frame is needed between
        // sending and checking.
        const auto& logged = Controller().LoggedThisRun().back();
        EXPECT_EQ(logged.name, c.name) << c.what;
        const ordered_json expected = ordered_json::parse(c.params);
        EXPECT_EQ(Keys(logged.params), Keys(expected)) << c.what;
        EXPECT_EQ(logged.params, expected) << c.what;
    }
}

TEST_F(AnalyticsTest, AFinishedDealReportsTheSecondsSinceItsStart) {
    // These 100 s tell two measures apart: the time since the deal's start is 150, while the time
    // since launch would be at least 250.
    Advance(100);
    GameAnalytics::GameStart(1, "1001", GameType::Winning, true);
    Advance(150);
    GameAnalytics::GameFinish(2, "1001", 87, GameType::Winning);
    const auto& finish = Controller().LoggedThisRun().back();
    EXPECT_EQ(Keys(finish.params), (std::vector<std::string>{"stage", "id", "step", "type", "time"}));
    EXPECT_NEAR(finish.params["time"].get<float>(), 150, 0.05);
    EXPECT_EQ(finish.params["step"], 87);
}

TEST_F(AnalyticsTest, WithoutAnEndpointNothingIsQueuedAndEverythingIsLogged) {
    GameAnalytics::LevelUp(1, 2);
    Controller().SetUserProperty("max_level", "5");
    // No endpoint is set, so nothing waits for sending, while both entries are already in the
    // file.
    EXPECT_EQ(Controller().UnsentCount(), 0u);
    const auto lines = AnalyticsLog(folder.path() / StatisticsController::LogFileName).Read();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "level_up");
    EXPECT_EQ(Keys(lines[0]), (std::vector<std::string>{"time", "kind", "name", "params"}));
    EXPECT_EQ(lines[1]["kind"], "user_property");
    EXPECT_EQ(lines[1]["params"]["value"], "5");
}

TEST_F(AnalyticsTest, EventsReachTheEndpointInOrder) {
    RecordingServer server;
    UseEndpoint(server);
    GameAnalytics::GameStart(1, "1001", GameType::Winning, true);
    GameAnalytics::GameFinish(2, "1001", 40, GameType::Winning);
    ASSERT_TRUE(RunUntil([&] { return Controller().UnsentCount() == 0; }));
    EXPECT_EQ(EventNames(server), (std::vector<std::string>{"game_start", "game_finish"}));
    const auto first = nlohmann::ordered_json::parse(server.received()[0].body)["events"][0];
    EXPECT_EQ(Keys(first["params"]), (std::vector<std::string>{"stage", "id", "type", "new"}));
}

// A refused batch stays queued and is sent again after the back-off, so the server gets each
// event once and in order.
TEST_F(AnalyticsTest, RefusedBatchesAreRetriedAfterTheBackOff) {
    RecordingServer server;
    server.Queue({500, "{}"});
    server.Queue({500, "{}"});
    UseEndpoint(server);
    GameAnalytics::LevelUp(1, 2);
    GameAnalytics::LevelUp(1, 3);
    const double start = engine::Clock::Get().RealtimeSinceStartup();
    ASSERT_TRUE(RunUntil([&] { return Controller().UnsentCount() == 0; }));
    // Two refused requests and the accepted one, whose single batch holds both events.
    EXPECT_EQ(server.received().size(), 3u);
    // Two failures wait 2 s and then 4 s.
    EXPECT_GE(engine::Clock::Get().RealtimeSinceStartup() - start, 6.0);
    const auto accepted = nlohmann::json::parse(server.received().back().body)["events"];
    ASSERT_EQ(accepted.size(), 2u);
    EXPECT_EQ(accepted[0]["params"]["level"], 2);
    EXPECT_EQ(accepted[1]["params"]["level"], 3);
}

TEST_F(AnalyticsTest, TheQueueSurvivesARestart) {
    RecordingServer server;
    server.SetDefault({503, "{}"});
    UseEndpoint(server);
    GameAnalytics::LevelUp(1, 2);
    // One refused attempt has to be made before the restart, so the event is shown to be kept
    // after a failure.
    ASSERT_TRUE(RunUntil([&] { return !server.received().empty(); }));
    engine::WebRequests::Reset();
    Restart();  // the process ends with the event unsent

    server.SetDefault({200, "{}"});
    // The new controller has the unsent event back from storage.
    EXPECT_EQ(Controller().UnsentCount(), 1u);
    ASSERT_TRUE(RunUntil([&] { return Controller().UnsentCount() == 0; }));
    EXPECT_EQ(nlohmann::json::parse(server.received().back().body)["events"][0]["name"], "level_up");
}

TEST_F(AnalyticsTest, SwitchedOffNothingMoreIsSentAndTheQueueIsGone) {
    RecordingServer server;
    server.SetDefault({500, "{}"});
    UseEndpoint(server);
    GameAnalytics::LevelUp(1, 2);
    ASSERT_TRUE(RunUntil([&] { return !server.received().empty(); }));
    Controller().SetSharing(false);
    EXPECT_EQ(Controller().UnsentCount(), 0u);
    server.SetDefault({200, "{}"});
    const auto before = server.received().size();
    GameAnalytics::LevelUp(1, 3);
    // The condition never holds: this merely passes 10 s, longer than the first back-off of 2 s,
    // and its result is not needed.
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(server.received().size(), before);
    // The default given is true, so a false answer proves that the choice was stored.
    EXPECT_FALSE(engine::SettingsStore::Instance().GetBool(StatisticsController::ShareKey, true));
    // The local log keeps both events.
    EXPECT_EQ(AnalyticsLog(folder.path() / StatisticsController::LogFileName).Read().size(), 2u);
}

TEST(AnalyticsLogTest, ALineCutByACrashHidesNothingElse) {
    engine::TempFolder folder("analytics-log");
    const auto file = folder.path() / "log.jsonl";
    AnalyticsLog log(file);
    log.Append({{"n", 1}});
    // Neither the string nor the line is closed. The next Append has to start on a new line, or
    // entry 3 would be glued to the broken one and lost with it.
    std::ofstream(file, std::ios::app) << R"({"n": 2, "cut of)";
    log.Append({{"n", 3}});
    const auto lines = log.Read();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["n"], 1);
    EXPECT_EQ(lines[1]["n"], 3);
}

TEST(AnalyticsLogTest, PastItsBoundTheOlderHalfGoes) {
    engine::TempFolder folder("analytics-log");
    AnalyticsLog log(folder.path() / "log.jsonl", 400);
    // Even written compactly, as {"n":99} and a line break, a hundred entries need about 890
    // bytes, so the 400-byte bound is passed along the way.
    for (int n = 0; n < 100; ++n) log.Append({{"n", n}});
    const auto lines = log.Read();
    EXPECT_LE(std::filesystem::file_size(log.file()), 400u);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["n"], 99);
    // Consecutive: only the oldest lines went.
    EXPECT_EQ(lines.front()["n"].get<int>(), 100 - static_cast<int>(lines.size()));
    // At 9 bytes a line or more, 400 bytes hold at most 44 entries of two digits, which puts the
    // first one left at 56 or later.
    EXPECT_GT(lines.front()["n"].get<int>(), 50);
}

}  // namespace
