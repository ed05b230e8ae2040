#pragma once
// Raised while the configuration tables load when one is missing, malformed or unusable. The game
// cannot run without them, so start-up catches it and shows its message, which names the table
// and the fault.
#include <stdexcept>
#include <string>

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
