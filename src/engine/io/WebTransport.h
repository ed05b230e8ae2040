#pragma once
// What both transports of the web requests (libcurl on the desktop, the page's fetch in the
// browser) hand back to the main thread, and how they end a request that will get no answer.
#include <memory>
#include <string>

#include "engine/io/Web.h"

namespace engine::web_transport {

struct Result {
    std::shared_ptr<WebRequest> request;
    bool failed = false;
    std::string error;
    long code = 0;
    std::string body;
};

// Ends the request as "cancelled", without its callbacks.
void Cancel(WebRequest& request);

}  // namespace engine::web_transport
