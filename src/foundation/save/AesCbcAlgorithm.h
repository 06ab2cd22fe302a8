#pragma once
// The records' cipher: the UTF-8 bytes of a text under AES-CBC with PKCS7 padding, written as standard
// Base64. The key and IV are the bytes of the two texts given.
#include "engine/data/AesCbc.h"
#include "foundation/save/EncryptAlgorithm.h"

namespace lf {

class AesCbcAlgorithm : public EncryptAlgorithm {
public:
    // Throws DataError unless the key text has 16, 24 or 32 bytes and the IV text 16.
    AesCbcAlgorithm(std::string_view keyText, std::string_view ivText);

    std::string Encrypt(std::string_view plainText) override;
    // Throws DataError for text that is not Base64 or does not decipher; never gives none. A leading
    // byte-order mark is dropped.
    std::optional<std::string> Decrypt(std::string_view cipherText) override;

private:
    AesCbc _cipher;
};

}  // namespace lf
