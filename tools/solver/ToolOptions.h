#pragma once
// Command-line helpers the solver tools share: numeric option values with a message naming
// the option when the value is no number or out of range.
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tool {

// The value after option `name` at argv[index + 1]; advances index.
inline std::string_view OptionValue(int argc, char** argv, int& index) {
    if (index + 1 >= argc) throw std::invalid_argument(std::string(argv[index]) + " needs a value");
    return argv[++index];
}

inline std::int64_t ParseNumber(std::string_view name, std::string_view text, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        throw std::invalid_argument(std::string(name) + " wants a whole number from " + std::to_string(min) + " to " +
                                    std::to_string(max) + ", not '" + std::string(text) + "'");
    return value;
}

}  // namespace tool
