/*
 * Maps each EncryptionType to a new cipher object built from the given key and salt texts; the
 * caller owns the result.
 */
#include "foundation/save/EncryptionService.h"

#include "foundation/save/AesCbcAlgorithm.h"
#include "foundation/save/AesCbcSha256Algorithm.h"

namespace lf {

std::unique_ptr<EncryptAlgorithm> EncryptionService::CreateEncryptAlgorithm(EncryptionType encryptionType,
                                                                            std::string_view secretKey,
                                                                            std::string_view saltKey) {
    switch (encryptionType) {
        case EncryptionType::AES_CBC:
            return std::make_unique<AesCbcAlgorithm>(secretKey, saltKey);
        case EncryptionType::AES_CBC_SHA_256:
            return std::make_unique<AesCbcSha256Algorithm>(secretKey, saltKey);
    }
    // Reached by a value outside the two enumerators, such as one cast from an integer.
    return nullptr;
}

}  // namespace lf
