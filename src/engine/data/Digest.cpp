/*
 * Runs OpenSSL's one-shot EVP digest behind three wrappers that differ only in the algorithm they
 * pass.
 */
#include "engine/data/Digest.h"

#include <openssl/evp.h>

namespace lf {

namespace {

Bytes Digest(const EVP_MD* kind, ByteView data) {
    Bytes result(static_cast<size_t>(EVP_MD_get_size(kind)));
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), result.data(), &length, kind, nullptr) != 1)
        throw DataError("the digest failed");
    // Cuts the result to the length OpenSSL reports it has written.
    result.resize(length);
    return result;
}

}  // namespace

Bytes Md5(ByteView data) { return Digest(EVP_md5(), data); }

Bytes Sha256(ByteView data) { return Digest(EVP_sha256(), data); }

Bytes Sha512(ByteView data) { return Digest(EVP_sha512(), data); }

}  // namespace lf
