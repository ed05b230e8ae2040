#pragma once
// Strict number reading for what a person types (option values, script arguments): the whole
// text must be the number, so "5abc" is no 5 and a value past the type's range is no value.
#include <optional>
#include <string_view>

namespace engine {

[[nodiscard]] std::optional<long long> ParseInteger(std::string_view text);
// Finite numbers only: "nan" and "inf" are refused.
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text);

}  // namespace engine
