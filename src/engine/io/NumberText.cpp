#include "engine/io/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

std::optional<long long> ParseInteger(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = error == std::errc{} && end == text.data() + text.size();
#else
    // The browser toolchain's library has no from_chars for doubles. strtod takes more than
    // from_chars does (blanks, a '+', hexadecimal), so only plain decimal text goes to it.
    const bool plain = text.find_first_not_of("-.0123456789eE") == std::string_view::npos;
    const std::string copy(text);
    char* end = nullptr;
    value = plain ? std::strtod(copy.c_str(), &end) : 0;
    const bool whole = plain && end == copy.c_str() + copy.size();
#endif
    if (!whole || text.empty() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace engine
