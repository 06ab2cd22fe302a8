/*
 * Turns text into Base64 of its AES-CBC bytes and back; both directions work on raw bytes, and
 * errors from decoding or deciphering pass to the caller as exceptions.
 */
#include "foundation/save/AesCbcAlgorithm.h"

#include "engine/data/Base64.h"

namespace lf {

AesCbcAlgorithm::AesCbcAlgorithm(std::string_view keyText, std::string_view ivText)
    : _cipher(AsBytes(keyText), AsBytes(ivText)) {}

std::string AesCbcAlgorithm::Encrypt(std::string_view plainText) {
    return Base64Encode(_cipher.Encrypt(AsBytes(plainText)));
}

std::optional<std::string> AesCbcAlgorithm::Decrypt(std::string_view cipherText) {
    const Bytes plain = _cipher.Decrypt(Base64Decode(cipherText));
    return std::string(WithoutByteOrderMark(ToText(plain)));
}

}  // namespace lf
