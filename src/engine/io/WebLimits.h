#pragma once
// The bounds every web transfer keeps, whatever the server does: a body too big to hold, a
// redirect loop, a redirect from https down to plain http, a timeout so short it would round to
// none.
#include <cstddef>
#include <string_view>

namespace engine {

struct WebLimits {
    // Nothing the game asks for comes near it; a bigger body ends the transfer with an error.
    static constexpr std::size_t MaxBodyBytes = 8u << 20;
    static constexpr long MaxRedirects = 5;
    // What curl's millisecond timeout can hold, a little over 24 days.
    static constexpr long LongestTimeoutMs = 2'147'483'647;

    // The whole transfer's timeout in curl's milliseconds: 0 (none) for 0 seconds or less,
    // otherwise rounded up, so that a timeout under a millisecond is still one.
    [[nodiscard]] static long TimeoutMs(double seconds);
    // Where a transfer may be redirected: a request made over https stays on https.
    [[nodiscard]] static const char* RedirectProtocols(std::string_view url);
    // Whether a redirect from `from` to `to` would leave https for plain http.
    [[nodiscard]] static bool IsDowngrade(std::string_view from, std::string_view to);
};

}  // namespace engine
