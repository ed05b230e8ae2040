#include "engine/io/WebLimits.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

long WebLimits::TimeoutMs(double seconds) {
    if (!(seconds > 0)) return 0;
    const double ms = std::ceil(seconds * 1000);
    return ms >= static_cast<double>(LongestTimeoutMs) ? LongestTimeoutMs : static_cast<long>(ms);
}

const char* WebLimits::RedirectProtocols(std::string_view url) {
    constexpr std::string_view secure = "https:";
    const bool isSecure = url.size() >= secure.size() &&
                          std::equal(secure.begin(), secure.end(), url.begin(), [](char a, char b) {
                              return a == std::tolower(static_cast<unsigned char>(b));
                          });
    return isSecure ? "https" : "http,https";
}

}  // namespace engine
