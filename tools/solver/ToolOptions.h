#pragma once
// Command-line helpers the solver tools share: numeric option values with a message naming
// the option when the value is no number or out of range, and the reading of a whole command
// line with --help and the usage on a mistake.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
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

// The parsed options, or the exit code: 0 after --help (the usage is printed), 2 after a bad
// command line (the problem and the usage go to standard error, prefixed with the tool's name).
template <class Options, class Parse>
std::optional<Options> ReadCommandLine(int argc, char** argv, std::string_view tool, std::string_view usage,
                                       Parse parse, int& exitCode) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help") {
            std::cout << usage;
            exitCode = 0;
            return std::nullopt;
        }
    try {
        return parse(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << tool << ": " << error.what() << "\n" << usage;
        exitCode = 2;
        return std::nullopt;
    }
}

}  // namespace tool
