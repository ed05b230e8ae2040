#pragma once
// The error raised when something the game asks for by name or path (a text resource, a JSON
// document, a sprite, a sound, a font) is missing or unreadable. Its message always names what
// was asked for and where it was looked for.
#include <stdexcept>
#include <string>

namespace engine {

class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
