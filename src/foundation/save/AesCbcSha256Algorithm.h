#pragma once
// The records' cipher with a check: the lower-case hex SHA-256 of the text, ".", then the AES-CBC text.
// Deciphering gives the text only when its digest matches.
#include "foundation/save/AesCbcAlgorithm.h"
#include "foundation/save/HashService.h"

namespace lf {

class AesCbcSha256Algorithm : public EncryptAlgorithm {
public:
    static constexpr char DELIMITER = '.';

    AesCbcSha256Algorithm(std::string_view keyText, std::string_view ivText) : _aes(keyText, ivText) {}

    std::string Encrypt(std::string_view input) override;
    // None when the digest does not match or there is no second part.
    std::optional<std::string> Decrypt(std::string_view input) override;

private:
    AesCbcAlgorithm _aes;
    HashService _hashService;
};

}  // namespace lf
