/*
 * Picks a digest function by type, runs it over the bytes of the text and writes the result as
 * hexadecimal.
 */
#include "foundation/save/HashService.h"

#include <stdexcept>

#include "engine/data/Digest.h"

namespace lf {

std::string HashService::Hash(HashType hashType, std::string_view input) const {
    HashAlgorithm algorithm = CreateHashAlgorithm(hashType);
    // CreateHashAlgorithm answers null for an unlisted type, and calling through a null function
    // pointer would be undefined.
    if (!algorithm) throw std::invalid_argument("Unknown hash type " + std::to_string(int32_t(hashType)));
    return ToHex(algorithm(AsBytes(input)));
}

HashAlgorithm HashService::CreateHashAlgorithm(HashType hashType) {
    switch (hashType) {
        case HashType::MD5:
            return static_cast<HashAlgorithm>(&Md5);
        case HashType::SHA_256:
            return static_cast<HashAlgorithm>(&Sha256);
        case HashType::SHA_512:
            return static_cast<HashAlgorithm>(&Sha512);
    }
    return nullptr;
}

}  // namespace lf
