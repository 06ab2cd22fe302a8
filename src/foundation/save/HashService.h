#pragma once
// Digests of a text's UTF-8 bytes as lower-case hexadecimal.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/Bytes.h"

namespace lf {

enum class HashType : int32_t { MD5 = 0, SHA_256 = 1, SHA_512 = 2 };

using HashAlgorithm = Bytes (*)(ByteView);

class HashService {
public:
    // 32, 64 or 128 digits; throws std::invalid_argument for another type.
    std::string Hash(HashType hashType, std::string_view input) const;
    // Null for another type.
    static HashAlgorithm CreateHashAlgorithm(HashType hashType);
};

}  // namespace lf
