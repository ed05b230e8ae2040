#pragma once
// The solver benchmarks' settings from the environment.
#include <cstdint>
#include <cstdlib>

// A positive whole number from the environment variable `name`, or `fallback` when it is unset,
// empty or anything else.
inline std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    return (end != nullptr && *end == '\0' && value > 0) ? value : fallback;
}
