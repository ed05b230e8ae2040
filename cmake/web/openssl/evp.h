#pragma once
// The one OpenSSL call the game makes (an MD5 digest), for the browser build, which has no
// OpenSSL; the digest comes from ../Md5.h.
#include <cstring>

#include "../Md5.h"

#define EVP_MAX_MD_SIZE 64

struct web_md5_method {};
using EVP_MD = web_md5_method;
struct ENGINE;

inline const EVP_MD* EVP_md5() {
    static const EVP_MD method{};
    return &method;
}

inline int EVP_Digest(const void* data, std::size_t count, unsigned char* md, unsigned int* size, const EVP_MD*,
                      ENGINE*) {
    const web_md5::Digest digest = web_md5::Of(data, count);
    std::memcpy(md, digest.data(), digest.size());
    if (size) *size = static_cast<unsigned int>(digest.size());
    return 1;
}
