#pragma once
// Lines a person or a file gives are checked as UTF-8 text before anything echoes them into JSON,
// whose writer refuses malformed text by throwing.
#include <string_view>

namespace engine {

// True when the bytes are well-formed UTF-8: no stray continuation byte, no truncated sequence,
// no overlong form, no surrogate and nothing above U+10FFFF.
[[nodiscard]] bool IsUtf8(std::string_view text);

}  // namespace engine
