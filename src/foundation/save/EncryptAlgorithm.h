#pragma once
// A text cipher of the save: text in, printable text out, and back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

enum class EncryptionType : int32_t { AES_CBC_SHA_256 = 0, AES_CBC = 1 };

class EncryptAlgorithm {
public:
    virtual ~EncryptAlgorithm() = default;
    virtual std::string Encrypt(std::string_view text) = 0;
    // None when the text does not check out; throws when it cannot be deciphered at all.
    virtual std::optional<std::string> Decrypt(std::string_view text) = 0;
};

}  // namespace lf
