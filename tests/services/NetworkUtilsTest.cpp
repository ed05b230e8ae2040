/*
 * Checks the network helpers: the MD5 digest, the query parser, the signed first-open report and
 * the network state word. Requests go to a recording server whose address the tests write into the
 * settings, and the device values are fixed so that the signed text can be rebuilt by hand.
 * Answers come back through callbacks while RunUntil steps frames. The last test goes through
 * StatisticsController, which decides whether the report is sent at all.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Device.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/Web.h"
#include "flow/PopupFixture.h"
#include "services/NetworkUtils.h"
#include "services/RecordingServer.h"
#include "services/StatisticsController.h"

namespace {

using Params = NetworkUtils::QueryParameters;

TEST(NetworkUtilsTest, Md5SumIsTheStandardDigestInLowerCaseHex) {
    EXPECT_EQ(NetworkUtils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(NetworkUtils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // A digest that starts with a zero keeps it.
    EXPECT_EQ(NetworkUtils::Md5Sum("jk8ssl"), "0000000018e6137ac2caab16074784a6");
}

// Pairs are split at '&' and ';', and at their first '=', so k=x=y gives x=y. A repeated key keeps
// its first place and joins its values with a comma: a=1&b=2;a=3 gives a as 1,3 before b. Empty
// pairs and extra question marks are skipped, a key without '=' gets an empty value, %41 stays
// undecoded and the fragment is cut off.
TEST(NetworkUtilsTest, QueryParameters) {
    struct Case {
        const char* url;
        Params expected;
    };
    const std::vector<Case> cases = {
        {"app://open?a=1&b=2;a=3&c", {{"a", "1,3"}, {"b", "2"}, {"c", ""}}},
        {"app://open?k=x=y", {{"k", "x=y"}}},
        {"app://open??&&a=1;;", {{"a", "1"}}},
        {"app://open?a=%41", {{"a", "%41"}}},
        {"app://open", {}},
        {"app://open?", {}},
        {"app://open?a=1#frag", {{"a", "1"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(NetworkUtils::ParseQueryParameters(c.url), c.expected) << c.url;
}

class NetworkUtilsServerTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        engine::Device::SetAppVersion("2.1.0");
        engine::Device::SetCountryCode("DE");
        engine::Device::SetDeviceModel("Phone");
        engine::Device::SetOperatingSystem("Linux");
        engine::Device::SetAdvertisingId("3f2a9c1e-5b7d-4e8f-9a1b-2c3d4e5f6a7b");
        // Static state shared by the tests; a word left by an earlier one must not be read here.
        NetworkUtils::mState.clear();
    }
    void TearDown() override {
        // Requests are stopped first, so that no answer arrives while the device values and the
        // world are being taken down.
        engine::WebRequests::Reset();
        engine::Device::Reset();
        PopupFixture::TearDown();
    }
    static void Set(const char* key, const std::string& value) { engine::SettingsStore::Instance().SetString(key, value); }
    static bool RunUntil(const std::function<bool()>& done) {
        // Bounded to 600 frames, so a condition that never holds still ends the wait; some tests
        // use that to let time pass.
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            engine::WebRequests::WaitIdle(0.5);
            engine::Step(Frame);
        }
        return done();
    }
    // The first-open report against `server`, answered with `answer`; the callback's value.
    std::optional<bool> Report(RecordingServer& server, RecordingServer::Answer answer) {
        server.Queue(std::move(answer));
        Set(NetworkUtils::TrackingEndpointKey, server.Url());
        // Stays empty if the callback never runs, which is then told apart from a reported
        // failure.
        std::optional<bool> result;
        NetworkUtils::ReportTarnFirstOpen("abcdefgh", [&result](bool ok) { result = ok; });
        RunUntil([&] { return result.has_value(); });
        return result;
    }
};

// The query in its order: sorted keys, "sign" between "rd" and "version", the signing entry gone.
TEST_F(NetworkUtilsServerTest, TheReportIsSignedOverItsSortedParameters) {
    RecordingServer server;
    ASSERT_EQ(Report(server, {200, R"({"status":0,"msg":"ok"})"}), true);
    ASSERT_EQ(server.received().size(), 1u);
    const std::string target = server.received()[0].target;
    // rfind from position 0 matches only at the start, so this is a prefix test.
    ASSERT_EQ(target.rfind("/tracker/firstopen/abcdefgh?", 0), 0u) << target;
    const Params params = NetworkUtils::ParseQueryParameters(target);
    // The list keeps the order of arrival for the order check; the map serves the lookups by name.
    std::vector<std::string> keys;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : params) {
        keys.push_back(key);
        values[key] = value;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"country", "device_id", "device_model", "os_version", "platform", "rd",
                                              "sign", "version"}));
    EXPECT_EQ(values["device_id"], "3f2a9c1e-5b7d-4e8f-9a1b-2c3d4e5f6a7b");
    EXPECT_EQ(values["platform"], "ANDROID");
    EXPECT_EQ(values["version"], "2.1.0");
    EXPECT_EQ(values["country"], "DE");
    const long long rd = std::stoll(values["rd"]);
    EXPECT_GE(rd, 0);
    EXPECT_LT(rd, 2147483647LL);
    // The signature is the digest of the sorted entries with "abcde" = rd among them.
    const std::string signedText = "abcde=" + values["rd"] + "&country=DE&device_id=" + values["device_id"] +
                                   "&device_model=Phone&os_version=Linux&platform=ANDROID&rd=" + values["rd"] +
                                   "&version=2.1.0";
    // The entry abcde, named by the first five letters of the id passed in, sorts to the front and
    // carries the same number as rd. It counts in the digest but is not sent, so whoever checks
    // the signature has to add it back.
    EXPECT_EQ(values["sign"], NetworkUtils::Md5Sum(signedText));
}

TEST_F(NetworkUtilsServerTest, TheTrackingPermissionVariantAddsItsType) {
    // No request is needed: the query is built directly, with a fixed rd of 77 so that
    // neighbouring entries can be matched literally.
    const std::string query =
        NetworkUtils::SignedQuery("abcdefgh", NetworkUtils::ReportParams("id-1", true, "77"));
    EXPECT_NE(query.find("&rd=77&sign="), std::string::npos) << query;
    EXPECT_NE(query.find("&track_type=ATT&version="), std::string::npos) << query;
    EXPECT_EQ(query.find("abcde="), std::string::npos) << query;
}

TEST_F(NetworkUtilsServerTest, EveryAnswerOfTheEndpointReachesTheCallback) {
    struct Case {
        const char* what;
        RecordingServer::Answer answer;
        bool expected;
    };
    // Success takes both an HTTP success and a JSON body whose status is 0: the last case has the
    // right status in its body but answers 500.
    const std::vector<Case> cases = {
        {"accepted", {200, R"({"status":0,"msg":"ok"})"}, true},
        {"refused", {200, R"({"status":3,"msg":"bad sign"})"}, false},
        {"not JSON", {200, "<html>busy</html>"}, false},
        {"no status", {200, R"({"msg":"?"})"}, false},
        {"server error", {500, R"({"status":0})"}, false},
    };
    for (const auto& c : cases) {
        RecordingServer server;
        // An empty optional is unequal to either bool, so a callback that never came fails as
        // well.
        EXPECT_EQ(Report(server, c.answer), c.expected) << c.what;
    }
}

TEST_F(NetworkUtilsServerTest, ATransportErrorReportsFailure) {
    // Nothing is expected to listen on this port, so the connection itself fails.
    Set(NetworkUtils::TrackingEndpointKey, "http://127.0.0.1:1");
    std::optional<bool> result;
    NetworkUtils::ReportTarnFirstOpen("abcdefgh", [&result](bool ok) { result = ok; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(*result);
}

TEST_F(NetworkUtilsServerTest, AZeroedIdentifierSendsNothing) {
    RecordingServer server;
    engine::Device::SetAdvertisingId("00000000-0000-0000-0000-000000000000");
    Set(NetworkUtils::TrackingEndpointKey, server.Url());
    bool called = false;
    NetworkUtils::ReportTarnFirstOpen("abcdefgh", [&called](bool) { called = true; });
    // Gives a request time to go out and arrive, so that the empty record means something.
    for (int frame = 0; frame < 30; ++frame) engine::Step(Frame);
    engine::WebRequests::WaitIdle(1);
    EXPECT_FALSE(called);
    EXPECT_TRUE(server.received().empty());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "illegal adid :00000000-0000-0000-0000-000000000000");
}

TEST_F(NetworkUtilsServerTest, NetworkStateWords) {
    using engine::NetworkReachability;
    RecordingServer server;
    struct Case {
        NetworkReachability reachability;
        bool checkAnswers;
        const char* expected;
    };
    // The check can only overrule a connection: when it fails, wifi becomes neterror, while
    // notReachable stays whatever the check would say.
    const std::vector<Case> cases = {
        {NetworkReachability::ReachableViaLocalAreaNetwork, true, "wifi"},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true, "cellular"},
        {NetworkReachability::ReachableViaLocalAreaNetwork, false, "neterror"},
        {NetworkReachability::NotReachable, false, "notReachable"},
        {NetworkReachability::NotReachable, true, "notReachable"},
    };
    for (const auto& c : cases) {
        engine::Device::SetReachability(c.reachability);
        Set(NetworkUtils::CheckSiteKey, c.checkAnswers ? server.Url("/check") : "http://127.0.0.1:1/check");
        // Without this the word of the previous case could pass for the new one.
        NetworkUtils::mState.clear();
        // Waiting for the log to grow past this count makes back() an entry of this case.
        const std::size_t before = StatisticsController::Instance()->LoggedThisRun().size();
        NetworkUtils::ReportNetState();
        ASSERT_TRUE(RunUntil([&] { return StatisticsController::Instance()->LoggedThisRun().size() > before; }));
        EXPECT_EQ(NetworkUtils::GetNetstate(), c.expected);
        const auto& logged = StatisticsController::Instance()->LoggedThisRun().back();
        EXPECT_EQ(logged.name, "ad_netstate");
        EXPECT_EQ(logged.params["state"], c.expected);
    }
}

// Without an endpoint the report is never attempted; once accepted it is not sent again, and a
// failed one waits for the next start-up.
TEST_F(NetworkUtilsServerTest, TheFirstOpenReportGoesOncePerInstallation) {
    RecordingServer server;
    // The app id alone is not enough: with no endpoint set, finishing the loading sends nothing.
    Set(NetworkUtils::AppIdKey, "abcdefgh");
    StatisticsController::Instance()->OnLoadingFinished();
    RunUntil([] { return false; });
    EXPECT_TRUE(server.received().empty());

    Set(NetworkUtils::TrackingEndpointKey, server.Url());
    server.Queue({500, "{}"});
    StatisticsController::Instance()->OnLoadingFinished();
    ASSERT_TRUE(RunUntil([&] { return server.received().size() == 1; }));
    RunUntil([] { return false; });
    EXPECT_EQ(server.received().size(), 1u) << "a failed report is not retried in a loop";

    server.Queue({200, R"({"status":0})"});
    StatisticsController::Instance()->OnLoadingFinished();
    ASSERT_TRUE(RunUntil([&] {
        return engine::SettingsStore::Instance().GetBool(StatisticsController::FirstOpenDoneKey);
    }));
    // The stored done flag stops this one, so the count stays at two: the failed report and the
    // accepted one.
    StatisticsController::Instance()->OnLoadingFinished();
    RunUntil([] { return false; });
    EXPECT_EQ(server.received().size(), 2u);
}

}  // namespace
