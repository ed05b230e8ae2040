// The browser build's MD5 (it has no OpenSSL) against the digests RFC 1321 gives, and across the
// block edges where the padding takes one block or two.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../../cmake/web/Md5.h"

namespace {

std::string Hex(const web_md5::Digest& digest) {
    std::string text;
    char byte[3];
    for (unsigned char value : digest) {
        std::snprintf(byte, sizeof byte, "%02x", value);
        text += byte;
    }
    return text;
}

}  // namespace

TEST(WebMd5, DigestsOfTheReferenceSuite) {
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(web_md5::Of(c.message.data(), c.message.size())), c.digest) << '"' << c.message << '"';
}
