#pragma once
// The program's command line as a table of options, so that each part of the game adds its own
// (--deal, --set, --ads, ...) without touching the parser. An option is a flag or takes one value,
// written "--name VALUE" or "--name=VALUE"; its handler checks the value and stores it.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/NumberText.h"

namespace app {

class CommandLine {
public:
    // Returns an error message for a bad value, nothing when the value is taken.
    using Apply = std::function<std::optional<std::string>(std::string_view value)>;

    struct Option {
        std::string name;       // without the leading "--"
        std::string valueName;  // empty for a flag
        std::string help;
        Apply apply;
        bool repeatable = false;
    };

    // Throws std::logic_error when the name is already taken: two parts claiming one option is a
    // programming error, not bad input.
    void Add(Option option);

    // Applies every option in order; the first problem (unknown option, missing or bad value, a
    // second use of a single option, a stray argument) is returned naming the option.
    [[nodiscard]] std::optional<std::string> Parse(std::span<const std::string_view> args) const;
    [[nodiscard]] std::string Usage(std::string_view program) const;

private:
    [[nodiscard]] const Option* Find(std::string_view name) const;

    std::vector<Option> options_;
};

// Strict number parsing for option values and script arguments.
using engine::ParseInteger;
using engine::ParseNumber;

}  // namespace app
