/*
 * Fills a buffer through OpenSSL and throws DataError on failure, so unfilled bytes are never
 * returned.
 */
#include "engine/data/SecureRandom.h"

#include <openssl/rand.h>

namespace lf {

Bytes SecureRandomBytes(size_t count) {
    Bytes result(count);
    if (count > 0 && RAND_bytes(result.data(), static_cast<int>(count)) != 1)
        throw DataError("the system's random generator failed");
    return result;
}

}  // namespace lf
