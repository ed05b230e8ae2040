// What a request does when it completes, the same whichever transport carried it.
#include "engine/io/Web.h"

#include <utility>

#include "engine/io/Log.h"
#include "engine/io/WebTransport.h"

namespace engine {

void web_transport::Cancel(WebRequest& request) {
    request.isDone = true;
    request.isError = true;
    request.error = "cancelled";
}

void WebRequest::OnComplete(Callback callback) {
    if (isDone)
        callback(*this);
    else
        callbacks_.push_back(std::move(callback));
}

void WebRequest::Complete(bool failed, std::string errorText, long code, std::string body) {
    isDone = true;
    isError = failed;
    error = std::move(errorText);
    responseCode = code;
    text = std::move(body);
    for (auto& callback : std::exchange(callbacks_, {})) {
        // A failing handler ends itself, not the delivery of the other requests of this frame.
        try {
            callback(*this);
        } catch (const std::exception& e) {
            Log::Error("web request callback for " + url + " failed: " + e.what());
        }
    }
}

}  // namespace engine
