/*
 * Takes each event into the local log, this run's list and, where allowed, the disk queue, which
 * Update then empties a batch at a time. Record is where events and user properties meet;
 * SendBatch posts the front of the queue, and Delivered either drops that batch or sets the time
 * of the next attempt. sending_ keeps a single request in flight, so one count is enough to say
 * what an answer covers. The log and the queue are opened on first use, so methods that touch them
 * call Open first.
 */
#include "services/StatisticsController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/io/Clock.h"
#include "engine/io/Log.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/Storage.h"
#include "engine/io/Web.h"
#include "services/NetworkUtils.h"

namespace {

std::string WallClockText() {
    const engine::CivilTime t = engine::ToCivil(engine::Clock::Get().Now());
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

double Now() { return engine::Clock::Get().RealtimeSinceStartup(); }

}  // namespace

void StatisticsController::LogEventWithParam(const std::string& eventName, const AnalyticsParams& parameters) {
    Record("event", eventName, ToJson(parameters));
}

void StatisticsController::SetUserProperty(const std::string& name, const std::string& value) {
    Record("user_property", name, nlohmann::ordered_json{{"value", value}});
}

void StatisticsController::LogAdNetstate(const std::string& state, float seconds) {
    Record("event", "ad_netstate", ToJson({{"state", state}, {"seconds", seconds}}));
}

void StatisticsController::OnLoadingFinished() {
    auto& settings = engine::SettingsStore::Instance();
    // Comes before the early returns, so the network is checked even when the first-open report is
    // already done.
    NetworkUtils::ReportNetState();
    if (settings.GetBool(FirstOpenDoneKey)) return;
    const std::string appId = settings.GetString(NetworkUtils::AppIdKey);
    if (settings.GetString(NetworkUtils::TrackingEndpointKey).empty() || appId.empty()) {
        engine::Log::Info("first-open report skipped: no tracking endpoint or app id is set");
        return;
    }
    // The flag is set only on acceptance; a refusal leaves it unset for the next start-up.
    NetworkUtils::ReportTarnFirstOpen(appId, [](bool accepted) {
        if (accepted) engine::SettingsStore::Instance().SetBool(FirstOpenDoneKey, true);
    });
}

bool StatisticsController::Sharing() const { return engine::SettingsStore::Instance().GetBool(ShareKey, true); }

void StatisticsController::SetSharing(bool share) {
    engine::SettingsStore::Instance().SetBool(ShareKey, share);
    if (share) return;
    // The queue pointer is null until opened, and the file may hold unsent events of an earlier
    // run that must be forgotten too.
    Open();
    queue_->Clear();
    ++generation_;
}

std::size_t StatisticsController::UnsentCount() {
    Open();
    return queue_->size();
}

void StatisticsController::Record(const std::string& kind, const std::string& name, nlohmann::ordered_json params) {
    Open();
    // The entry gets its own copy of params, because the original is moved into logged_ below.
    nlohmann::ordered_json entry{{"time", WallClockText()}, {"kind", kind}, {"name", name}, {"params", params}};
    log_->Append(entry);
    logged_.push_back({name, std::move(params)});
    // An event recorded while sharing is off or no endpoint is set never enters the queue, so
    // turning either on later does not send it.
    if (!Sharing()) return;
    if (Endpoint().empty()) {
        if (!std::exchange(toldNoEndpoint_, true))
            engine::Log::Info("analytics: no endpoint set; events stay in the local log");
        return;
    }
    queue_->Push(std::move(entry));
}

void StatisticsController::Open() {
    if (log_) return;
    const auto folder = engine::Storage::Folder();
    log_ = std::make_unique<AnalyticsLog>(folder / LogFileName);
    queue_ = std::make_unique<EventQueue>(folder / QueueFileName);
}

std::string StatisticsController::Endpoint() const {
    return engine::SettingsStore::Instance().GetString(EndpointKey);
}

void StatisticsController::Update(float) {
    if (sending_ || Now() < nextAttempt_ || !Sharing()) return;
    const std::string endpoint = Endpoint();
    if (endpoint.empty()) return;
    // Events left from an earlier run can be waiting even if this run has recorded nothing.
    Open();
    if (!queue_->empty()) SendBatch(endpoint);
}

void StatisticsController::SendBatch(const std::string& endpoint) {
    // The entries stay queued until the endpoint accepts them, so a failed request loses none.
    const auto batch = queue_->Front(BatchSize);
    nlohmann::ordered_json body{{"events", batch}};
    sending_ = true;
    // The answer may come after this controller is gone; the handle then gives null and the answer
    // is ignored.
    const engine::Handle<StatisticsController> self(this);
    const std::size_t count = batch.size();
    const unsigned generation = generation_;
    // The replace handler swaps invalid UTF-8 for a replacement character, where the default would
    // throw.
    engine::WebRequests::Post(endpoint, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                              "application/json")
        ->OnComplete([self, count, generation](engine::WebRequest& request) {
            const bool accepted = !request.isError && request.responseCode >= 200 && request.responseCode < 300;
            if (!accepted)
                engine::Log::Warn("analytics: the endpoint did not take " + std::to_string(count) + " events (" +
                                  (request.isError ? request.error : std::to_string(request.responseCode)) + ")");
            if (StatisticsController* live = self.Get()) live->Delivered(count, generation, accepted);
        });
}

void StatisticsController::Delivered(std::size_t count, unsigned generation, bool accepted) {
    // Cleared on success and failure alike, or Update would never send again.
    sending_ = false;
    if (accepted) {
        failures_ = 0;
        nextAttempt_ = 0;
        // After SetSharing has cleared the queue, its front holds newer events, which this answer
        // does not cover.
        if (generation == generation_) queue_->DropFront(count);
        return;
    }
    ++failures_;
    // The first failure waits 2 seconds, the second 4 and the eighth 256; the ninth would be 512
    // and is held at 300.
    nextAttempt_ = Now() + std::min(LongestBackOffSeconds, FirstBackOffSeconds * std::pow(2.0, failures_ - 1));
}
