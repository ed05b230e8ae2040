/*
 * Turns a timeout in seconds into curl's milliseconds and judges redirects by the scheme an
 * address starts with.
 */
#include "engine/io/WebLimits.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace engine {

long WebLimits::TimeoutMs(double seconds) {
    // The negated test also sends NaN to 0.
    if (!(seconds > 0)) return 0;
    const double ms = std::ceil(seconds * 1000);
    // Compared as doubles, because casting a double too big for long is undefined.
    return ms >= static_cast<double>(LongestTimeoutMs) ? LongestTimeoutMs : static_cast<long>(ms);
}

namespace {

// Schemes are case-blind: "HTTPS:" is https too.
bool HasScheme(std::string_view url, std::string_view scheme) {
    return url.size() >= scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

const char* WebLimits::RedirectProtocols(std::string_view url) {
    return HasScheme(url, "https:") ? "https" : "http,https";
}

bool WebLimits::IsDowngrade(std::string_view from, std::string_view to) {
    // The colon keeps "http:" from matching an https address.
    return HasScheme(from, "https:") && HasScheme(to, "http:");
}

}  // namespace engine
