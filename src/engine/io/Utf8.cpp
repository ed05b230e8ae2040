/*
 * Checks text for well-formed UTF-8 by walking it one character at a time. Lead gives the length
 * and the allowed second byte for each first byte, and IsUtf8 applies them to the bytes that
 * follow; empty text passes.
 */
#include "engine/io/Utf8.h"

#include <cstddef>

namespace engine {
namespace {

// The second-byte range is unused when length is 1.
struct LeadByte {
    std::size_t length;  // 0: no character starts with this byte
    unsigned char secondMin, secondMax;
};

// The range of the second byte rules out overlong forms, surrogates and code points past U+10FFFF.
LeadByte Lead(unsigned char byte) {
    // E0 80 would spell a code point below U+0800 in three bytes, so E0 needs a second byte from
    // A0. ED stops at 9F because ED A0 starts the surrogates.
    if (byte < 0x80) return {1, 0, 0};
    if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const LeadByte lead = Lead(static_cast<unsigned char>(text[i]));
        // The length check comes before any read past the lead byte, so E2 82 at the end of the
        // text fails without reading a third byte.
        if (lead.length == 0 || i + lead.length > text.size()) return false;
        if (lead.length > 1) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if (second < lead.secondMin || second > lead.secondMax) return false;
            for (std::size_t k = 2; k < lead.length; ++k)
                if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return false;
        }
        i += lead.length;
    }
    return true;
}

}  // namespace engine
