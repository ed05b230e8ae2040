/*
 * Checks IsUtf8 against a table of well-formed and malformed byte sequences.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Utf8.h"

using engine::IsUtf8;

TEST(Utf8Test, WellFormedTextIsTakenAndEveryMalformedShapeRefused) {
    // C0 AF spells a slash in two bytes where one is enough, and F4 90 lies just past F4 8F BF BF,
    // which is U+10FFFF. One literal is split because a hexadecimal escape would swallow the
    // following letter a.
    const struct {
        const char* name;
        std::string text;
        bool valid;
    } cases[] = {
        {"empty", "", true},
        {"plain ASCII", "tap 10 20", true},
        {"two, three and four bytes", "\xC3\xA9 \xE2\x99\xA0 \xF0\x9F\x83\x8F", true},
        {"the last code point", "\xF4\x8F\xBF\xBF", true},
        {"a lone continuation byte", "a\x80", false},
        {"a byte that never starts a character", "\xFF", false},
        {"a truncated sequence at the end", "ok \xE2\x99", false},
        {"a sequence broken by ASCII", "\xE2" "a" "\xA0", false},
        {"an overlong slash", "\xC0\xAF", false},
        {"an overlong three-byte form", "\xE0\x80\xAF", false},
        {"a surrogate", "\xED\xA0\x80", false},
        {"past the last code point", "\xF4\x90\x80\x80", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsUtf8(c.text), c.valid) << c.name;
}
