// The browser's transport for web requests: the page's own fetch, through emscripten_fetch. The
// browser calls back on the main thread between frames; results wait for PollCompleted like the
// desktop's, so a request completes at the same point of a frame on both.
#include <emscripten/fetch.h>

#include <cstdio>
#include <deque>
#include <map>
#include <utility>

#include "engine/io/Web.h"
#include "engine/io/WebTransport.h"

namespace engine {
namespace {

using web_transport::Cancel;
using web_transport::Result;

struct Transfers {
    // By the fetch that carries it, until the browser answers.
    std::map<emscripten_fetch_t*, std::shared_ptr<WebRequest>> running;
    std::deque<Result> finished;
};

Transfers& State() {
    static Transfers transfers;
    return transfers;
}

void Finished(emscripten_fetch_t* fetch) {
    auto& running = State().running;
    const auto found = running.find(fetch);
    if (found != running.end()) {
        // A status of 0 is the browser refusing or failing the transfer (offline, blocked, bad URL).
        const bool failed = fetch->status == 0;
        State().finished.push_back({found->second, failed, failed ? "the browser could not fetch it" : "",
                                    static_cast<long>(fetch->status),
                                    std::string(fetch->data, static_cast<std::size_t>(fetch->numBytes))});
        running.erase(found);
    }
    emscripten_fetch_close(fetch);
}

std::shared_ptr<WebRequest> Start(std::shared_ptr<WebRequest> request, double timeoutSeconds) {
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::snprintf(attributes.requestMethod, sizeof attributes.requestMethod, "%s", request->isPost ? "POST" : "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = timeoutSeconds > 0 ? static_cast<unsigned>(timeoutSeconds * 1000) : 0;
    attributes.onsuccess = Finished;
    attributes.onerror = Finished;
    // The fetch copies the header list; the body lives in the request, which outlives the fetch.
    const char* headers[] = {"Content-Type", request->postType.c_str(), nullptr};
    if (request->isPost) {
        attributes.requestHeaders = headers;
        attributes.requestData = request->postBody.data();
        attributes.requestDataSize = request->postBody.size();
    }
    if (emscripten_fetch_t* fetch = emscripten_fetch(&attributes, request->url.c_str()))
        State().running.emplace(fetch, request);
    else
        State().finished.push_back({request, true, "the browser could not start the transfer", 0, {}});
    return request;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequests::Get(const std::string& url, double timeoutSeconds) {
    return Start(std::make_shared<WebRequest>(url), timeoutSeconds);
}

std::shared_ptr<WebRequest> WebRequests::Post(const std::string& url, std::string body, std::string contentType,
                                              double timeoutSeconds) {
    return Start(std::make_shared<WebRequest>(url, std::move(body), std::move(contentType)), timeoutSeconds);
}

void WebRequests::PollCompleted() {
    auto finished = std::exchange(State().finished, {});
    for (auto& result : finished) {
        result.request->Complete(result.failed, std::move(result.error), result.code, std::move(result.body));
    }
}

// The browser answers only between frames, so there is nothing to wait for here.
bool WebRequests::WaitIdle(double) { return State().running.empty(); }

void WebRequests::Reset() {
    for (auto& [fetch, request] : std::exchange(State().running, {})) {
        emscripten_fetch_close(fetch);
        Cancel(*request);
    }
    for (auto& result : std::exchange(State().finished, {})) Cancel(*result.request);
}

}  // namespace engine
