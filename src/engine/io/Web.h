#pragma once
// Asynchronous HTTP GET and POST. Transfers run with libcurl on one worker thread; their results reach
// the game only through WebRequests::PollCompleted(), which the frame step calls once a frame on
// the main thread. So a request's fields and callbacks change and run on the main thread only,
// and game code never needs a lock.
//
// A request ends in one of three ways: a response (isError false, any responseCode, the body in
// text; a 404 is a response, not an error), a transport failure (isError true, error names the
// cause: refused, timed out, bad URL ...), or being cancelled by Reset (isError true, error
// "cancelled", no callback).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class WebRequest {
public:
    using Callback = std::function<void(WebRequest&)>;

    explicit WebRequest(std::string address) : url(std::move(address)) {}
    // A POST of `body`, sent with the given content type.
    WebRequest(std::string address, std::string body, std::string contentType)
        : url(std::move(address)), postBody(std::move(body)), postType(std::move(contentType)), isPost(true) {}

    // Runs the callback when the request completes (from PollCompleted), or at once when it has
    // completed already.
    void OnComplete(Callback callback);

    const std::string url;
    const std::string postBody;
    const std::string postType;
    const bool isPost = false;
    bool isDone = false;
    bool isError = false;
    std::string error;
    long responseCode = 0;
    std::string text;

private:
    friend class WebRequests;
    void Complete(bool failed, std::string errorText, long code, std::string body);

    std::vector<Callback> callbacks_;
};

class WebRequests {
public:
    // Starts a GET; the whole transfer (connecting included) is given up after timeoutSeconds
    // (0 or less: no limit), and within the bounds of WebLimits. Safe to call from any thread.
    [[nodiscard]] static std::shared_ptr<WebRequest> Get(const std::string& url, double timeoutSeconds = 30);
    // Starts a POST of `body` with the given content type; otherwise as Get.
    [[nodiscard]] static std::shared_ptr<WebRequest> Post(const std::string& url, std::string body,
                                                          std::string contentType, double timeoutSeconds = 30);
    // Delivers every transfer finished since the last call: fills in its request and runs its
    // callbacks, in the order the transfers finished. A callback that throws is logged and the
    // others still run. Main thread only.
    static void PollCompleted();
    // Blocks until no transfer is running (their results still wait for PollCompleted), or until
    // timeoutSeconds have passed; true when idle. For tests and the headless driver.
    static bool WaitIdle(double timeoutSeconds);
    // Cancels every running transfer, drops undelivered results (their requests end cancelled,
    // without callbacks) and stops the worker; the next Get starts a new one. On the desktop the
    // system's certificate bundle is trusted again (see WebTrust.h).
    static void Reset();
};

}  // namespace engine
