#pragma once
// A real HTTP server on a free local port for the analytics tests: it records every request it is
// sent (path with query, and body) and answers with the statuses and bodies queued for it, then
// with its default answer.
#include <httplib.h>

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/ServerThread.h"

class RecordingServer {
public:
    struct Answer {
        int status = 200;
        std::string body = "{}";
    };
    struct Received {
        std::string target;  // path and query as sent
        std::string body;
    };

    RecordingServer() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            received_.push_back({request.target, request.body});
            Answer answer = answers_.empty() ? defaultAnswer_ : answers_.front();
            if (!answers_.empty()) answers_.pop_front();
            response.status = answer.status;
            response.set_content(answer.body, "application/json");
        };
        server_.Get(".*", handle);
        server_.Post(".*", handle);
        // One request a connection, so stopping never waits for an idle client.
        server_.set_keep_alive_max_count(1);
        running_.emplace(server_);
    }
    RecordingServer(const RecordingServer&) = delete;
    RecordingServer& operator=(const RecordingServer&) = delete;

    void Queue(Answer answer) {
        std::lock_guard lock(mutex_);
        answers_.push_back(std::move(answer));
    }
    void SetDefault(Answer answer) {
        std::lock_guard lock(mutex_);
        defaultAnswer_ = std::move(answer);
    }
    [[nodiscard]] std::vector<Received> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    [[nodiscard]] std::string Url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(running_->port()) + path;
    }

private:
    httplib::Server server_;
    mutable std::mutex mutex_;
    std::vector<Received> received_;
    std::deque<Answer> answers_;
    Answer defaultAnswer_;
    std::optional<ServerThread> running_;  // last: it stops before the rest goes
};
