/*
 * Runs the web layer against a real local HTTP server and checks when results arrive, how failures
 * look and which limits hold. A test starts a request with Get, waits with WaitIdle until the
 * transfers have ended, then calls PollCompleted, which publishes the results and runs the
 * callbacks on the test's own thread. That order matters: before the poll a finished request still
 * counts as not done. The fixture resets the web layer after each test, while its server is still
 * running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "support/LogCapture.h"
#include "support/ServerThread.h"
#include "engine/io/Web.h"
#include "engine/io/WebLimits.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// A real HTTP server on a free local port, serving a few fixed routes from its own thread.
class LocalServer {
public:
    // The routes are registered first and the server thread is started last, so no request can
    // meet a half-filled table.
    LocalServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello from the test server", "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            // Holds the answer back until Release, or for five seconds at most. The predicate
            // covers wake-ups without cause and a Release that came before the wait.
            released_.wait_for(lock, std::chrono::seconds(5), [this] { return release_; });
            response.set_content("late", "text/plain");
        });
        server_.Get("/body/([0-9]+)", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
        });
        // /hops/N redirects N times before it reaches /hello; /loop never does.
        server_.Get("/hops/([0-9]+)", [](const httplib::Request& request, httplib::Response& response) {
            // /hops/2 leads to /hops/1 and that to /hello, two redirects in all, so N is exactly
            // the number followed.
            const int left = std::stoi(request.matches[1]);
            response.set_redirect(left <= 1 ? "/hello" : "/hops/" + std::to_string(left - 1));
        });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
        running_.emplace(server_);
    }
    // Wakes a handler still waiting in /slow before the server thread is stopped; otherwise
    // stopping could take until that wait runs out.
    ~LocalServer() { Release(); }
    void Release() {
        // The flag changes under the mutex the handler waits with, so the wake-up cannot fall
        // between its check and its sleep.
        std::lock_guard lock(mutex_);
        release_ = true;
        released_.notify_all();
    }
    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(running_->port()) + path;
    }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::optional<ServerThread> running_;  // last: it stops before the rest goes
};

// A port the system just handed out and nobody listens on: bound, never listened, closed.
int UnusedPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind picks a free one; getsockname then writes the chosen port
    // back here.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    // The port is stored in network byte order.
    return ntohs(address.sin_port);
}

class WebTest : public testing::Test {
protected:
    // Runs before the server member is destroyed, so requests are dropped while the other end
    // still exists.
    void TearDown() override { WebRequests::Reset(); }

    LocalServer server;
};

TEST_F(WebTest, ResultsArriveOnlyThroughPollCompleted) {
    // A 404 is an answer from the server and not an error. Errors are the cases without any
    // answer, a refused connection and a scheme that is not fetched, and they have response code
    // 0.
    const struct {
        std::string url;
        bool isError;
        long responseCode;
        std::string text;
        std::string error;
    } cases[] = {
        {server.Url("/hello"), false, 200, "hello from the test server", ""},
        {server.Url("/missing"), false, 404, "", ""},
        {"http://127.0.0.1:" + std::to_string(UnusedPort()) + "/hello", true, 0, "", "connect"},
        {"file:///etc/passwd", true, 0, "", "file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        int calls = 0;
        const auto request = WebRequests::Get(c.url, 5);
        // Captures the request by reference; a copy of the pointer would make the request's own
        // callback keep it alive.
        request->OnComplete([&](WebRequest& done) {
            ++calls;
            EXPECT_EQ(&done, request.get());
            EXPECT_TRUE(done.isDone);
        });
        ASSERT_TRUE(WebRequests::WaitIdle(10));
        // The transfer has ended, yet nothing is visible: results are handed over in
        // PollCompleted, so the callback can use the counter without a lock.
        EXPECT_FALSE(request->isDone);
        EXPECT_EQ(calls, 0);

        WebRequests::PollCompleted();
        EXPECT_TRUE(request->isDone);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(request->isError, c.isError);
        EXPECT_EQ(request->responseCode, c.responseCode);
        EXPECT_EQ(request->text, c.text);
        EXPECT_THAT(request->error, HasSubstr(c.error));
        // An error text is present exactly when isError is set.
        EXPECT_EQ(request->error.empty(), !c.isError);

        // A second poll must not deliver the same request again.
        WebRequests::PollCompleted();
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(WebTest, CallbackAddedAfterCompletionRunsAtOnce) {
    const auto request = WebRequests::Get(server.Url("/hello"));
    ASSERT_TRUE(WebRequests::WaitIdle(10));
    WebRequests::PollCompleted();
    std::string seen;
    // The result has been delivered already, so no later poll would run this callback; OnComplete
    // calls it before returning.
    request->OnComplete([&](WebRequest& done) { seen = done.text; });
    EXPECT_EQ(seen, "hello from the test server");
}

TEST_F(WebTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    const auto failing = WebRequests::Get(server.Url("/hello"));
    failing->OnComplete([](WebRequest&) { throw std::out_of_range("index 9"); });
    // Lets the throwing request finish before the second one starts, so that its exception has a
    // callback after it to endanger.
    ASSERT_TRUE(WebRequests::WaitIdle(10));
    const auto second = WebRequests::Get(server.Url("/missing"));
    bool secondRan = false;
    second->OnComplete([&](WebRequest&) { secondRan = true; });
    ASSERT_TRUE(WebRequests::WaitIdle(10));

    LogCapture log;
    WebRequests::PollCompleted();
    EXPECT_TRUE(secondRan);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0].text, HasSubstr(server.Url("/hello")));
    EXPECT_THAT(log.lines[0].text, HasSubstr("index 9"));
}

TEST_F(WebTest, TimeoutReportsAnError) {
    // The route answers after up to five seconds, far beyond the 0.2 allowed.
    const auto request = WebRequests::Get(server.Url("/slow"), 0.2);
    ASSERT_TRUE(WebRequests::WaitIdle(10));
    WebRequests::PollCompleted();
    EXPECT_TRUE(request->isError);
    // The first letter is left out so that either case matches.
    EXPECT_THAT(request->error, HasSubstr("imed out"));
}

// A body of any size was kept whole in memory, a redirect loop ran on until libcurl's header
// limit, and a timeout under a millisecond rounded down to none.
TEST_F(WebTest, BodiesRedirectsAndTimeoutsStayWithinTheirLimits) {
    // Body size and redirect count are tried at the limit, which must pass, and one above it,
    // which must fail. The timeout of 0.0004 s is 0.4 ms and has to become 1 ms, because libcurl
    // takes 0 as no timeout.
    const std::string limit = std::to_string(WebLimits::MaxBodyBytes);
    const std::string redirects = std::to_string(WebLimits::MaxRedirects);
    const struct {
        std::string path;
        double timeout;
        bool isError;
        std::string error;
    } cases[] = {
        {"/body/" + limit, 10, false, ""},
        {"/body/" + std::to_string(WebLimits::MaxBodyBytes + 1), 10, true, "larger than 8 MB"},
        {"/hops/" + redirects, 10, false, ""},
        {"/hops/" + std::to_string(WebLimits::MaxRedirects + 1), 10, true, "edirect"},
        {"/loop", 10, true, "edirect"},
        {"/slow", 0.0004, true, "imed out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto request = WebRequests::Get(server.Url(c.path), c.timeout);
        ASSERT_TRUE(WebRequests::WaitIdle(10));
        WebRequests::PollCompleted();
        EXPECT_EQ(request->isError, c.isError) << request->error;
        EXPECT_THAT(request->error, HasSubstr(c.error));
        if (c.isError) {
            EXPECT_TRUE(request->text.empty()) << "nothing of a refused body is kept";
        } else {
            // For /hops this is the status of /hello at the end of the chain, not of a redirect.
            EXPECT_EQ(request->responseCode, 200);
        }
    }
}

TEST(WebLimitsTest, TimeoutsRoundUpAndHttpsIsNeverLeft) {
    // Zero and negative values mean no timeout. A positive one never becomes 0: 0.1 ms goes up to
    // 1.
    EXPECT_EQ(WebLimits::TimeoutMs(0), 0);
    EXPECT_EQ(WebLimits::TimeoutMs(-1), 0);
    EXPECT_EQ(WebLimits::TimeoutMs(0.0001), 1);
    EXPECT_EQ(WebLimits::TimeoutMs(2.5), 2500);
    // Far too large for an integer, so the value has to be capped before it is converted.
    EXPECT_EQ(WebLimits::TimeoutMs(1e300), WebLimits::LongestTimeoutMs);
    // Redirected from https to plain http, a request would have gone out unencrypted.
    EXPECT_STREQ(WebLimits::RedirectProtocols("https://example.org/a"), "https");
    // Schemes are compared without regard to case, as URLs require.
    EXPECT_STREQ(WebLimits::RedirectProtocols("HTTPS://example.org/a"), "https");
    EXPECT_STREQ(WebLimits::RedirectProtocols("http://example.org/a"), "http,https");
    EXPECT_TRUE(WebLimits::IsDowngrade("HTTPS://example.org/a", "Http://example.org/b"));
    EXPECT_FALSE(WebLimits::IsDowngrade("https://example.org/a", "https://example.org/b"));
    EXPECT_FALSE(WebLimits::IsDowngrade("http://example.org/a", "http://example.org/b"));
    // A downgrade means https to http and nothing else; the protocol list above already leaves ftp
    // out.
    EXPECT_FALSE(WebLimits::IsDowngrade("https://example.org/a", "ftp://example.org/b"));
}

TEST_F(WebTest, ManyRequestsFromSeveralThreadsAllComplete) {
    // Sized in advance, so the threads write to separate elements without a lock and nothing is
    // reallocated under them.
    std::vector<std::shared_ptr<WebRequest>> requests(12);
    std::vector<std::thread> posters;
    for (int t = 0; t < 3; ++t)
        posters.emplace_back([&, t] {
            // Thread 0 takes requests 0, 3, 6 and 9, thread 1 starts at 1 and thread 2 at 2, so
            // each index has one writer.
            for (int i = t; i < 12; i += 3) requests[i] = WebRequests::Get(server.Url("/hello"), 10);
        });
    // Joined before waiting, or WaitIdle could find the layer idle while requests are still to be
    // posted.
    for (auto& poster : posters) poster.join();
    ASSERT_TRUE(WebRequests::WaitIdle(20));
    // A single poll delivers all twelve.
    WebRequests::PollCompleted();
    for (const auto& request : requests) {
        EXPECT_TRUE(request->isDone);
        EXPECT_EQ(request->responseCode, 200);
    }
}

TEST_F(WebTest, ResetCancelsRunningAndUndeliveredRequests) {
    int calls = 0;
    const auto running = WebRequests::Get(server.Url("/slow"), 10);
    running->OnComplete([&](WebRequest&) { ++calls; });
    const auto finished = WebRequests::Get(server.Url("/hello"), 10);
    finished->OnComplete([&](WebRequest&) { ++calls; });
    EXPECT_FALSE(WebRequests::WaitIdle(0.5));  // the slow one holds the worker busy

    // Comes before Release, so the first request is cancelled while the server still withholds its
    // answer.
    WebRequests::Reset();
    server.Release();
    for (const auto& request : {running, finished}) {
        // Cancelled requests are marked done without a poll, so code that watches isDone does not
        // wait forever.
        EXPECT_TRUE(request->isDone);
        EXPECT_TRUE(request->isError);
        EXPECT_EQ(request->error, "cancelled");
    }
    // Cancelling drops the callbacks: neither Reset nor a later poll may run them.
    WebRequests::PollCompleted();
    EXPECT_EQ(calls, 0);

    // The web layer works again after a reset.
    const auto again = WebRequests::Get(server.Url("/hello"), 10);
    ASSERT_TRUE(WebRequests::WaitIdle(10));
    WebRequests::PollCompleted();
    EXPECT_EQ(again->responseCode, 200);
}

}  // namespace
