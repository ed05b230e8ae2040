#pragma once
// The analytics manager: every event and user property is written, in order, to the local log in
// the save folder, and, when an analytics endpoint is set and the player shares usage data, queued
// on disk and posted to the endpoint in batches until the server accepts them (a 2xx answer).
// A refused or failed batch is tried again after a back-off that doubles up to five minutes.
// Sending never waits: requests run on the web worker and their answers arrive between frames.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Singleton.h"
#include "services/AnalyticsEvent.h"
#include "services/AnalyticsLog.h"
#include "services/EventQueue.h"

class StatisticsController : public Singleton<StatisticsController> {
public:
    // Settings-store keys.
    static constexpr const char* EndpointKey = "analytics_endpoint";
    static constexpr const char* ShareKey = "share_usage_data";
    static constexpr const char* LogFileName = "analytics.jsonl";
    static constexpr const char* QueueFileName = "analytics_queue.json";
    static constexpr std::size_t BatchSize = 50;
    static constexpr double FirstBackOffSeconds = 2;
    static constexpr double LongestBackOffSeconds = 300;

    struct Logged {
        std::string name;
        nlohmann::ordered_json params;
    };

    void LogEventWithParam(const std::string& eventName, const AnalyticsParams& parameters);
    void SetUserProperty(const std::string& name, const std::string& value);
    // The ad manager's report of the network state and how long the check took.
    void LogAdNetstate(const std::string& state, float seconds);

    // At the end of loading: the first-open report, once per installation (a failed one is tried
    // again at the next start-up), and the network check.
    void OnLoadingFinished();
    static constexpr const char* FirstOpenDoneKey = "first_open_reported";

    // The "Share usage data" switch: off stops sending and forgets the unsent events.
    [[nodiscard]] bool Sharing() const;
    void SetSharing(bool share);

    // What this run has logged, oldest first.
    [[nodiscard]] const std::vector<Logged>& LoggedThisRun() const { return logged_; }
    [[nodiscard]] std::size_t UnsentCount();

    void Update(float dt) override;

private:
    void Record(const std::string& kind, const std::string& name, nlohmann::ordered_json params);
    void Open();
    void SendBatch(const std::string& endpoint);
    void Delivered(std::size_t count, unsigned generation, bool accepted);
    [[nodiscard]] std::string Endpoint() const;

    std::unique_ptr<AnalyticsLog> log_;
    std::unique_ptr<EventQueue> queue_;
    std::vector<Logged> logged_;
    bool sending_ = false;
    // Bumped when the queue is cleared, so an answer for a batch that is gone changes nothing.
    unsigned generation_ = 0;
    int failures_ = 0;
    double nextAttempt_ = 0;
    bool toldNoEndpoint_ = false;
};
