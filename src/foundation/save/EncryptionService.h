#pragma once
// Makes the save's text ciphers by type.
#include <memory>
#include <string_view>

#include "foundation/save/EncryptAlgorithm.h"

namespace lf {

class EncryptionService {
public:
    // Null for a type without a cipher.
    static std::unique_ptr<EncryptAlgorithm> CreateEncryptAlgorithm(EncryptionType encryptionType,
                                                                    std::string_view secretKey,
                                                                    std::string_view saltKey);
};

}  // namespace lf
