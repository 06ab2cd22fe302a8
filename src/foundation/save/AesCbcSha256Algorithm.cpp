/*
 * Puts a digest of the plain text in front of the ciphertext and, on reading, deciphers first and
 * then compares digests.
 */
#include "foundation/save/AesCbcSha256Algorithm.h"

#include <vector>

namespace lf {

namespace {

// Splits at the delimiter, dropping empty parts.
std::vector<std::string_view> Parts(std::string_view text, char delimiter) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const size_t end = text.find(delimiter);
        const std::string_view part = text.substr(0, end);
        if (!part.empty()) parts.push_back(part);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

}  // namespace

std::string AesCbcSha256Algorithm::Encrypt(std::string_view input) {
    // Neither hex digits nor standard Base64 contain the delimiter, so the split in Decrypt is
    // unambiguous.
    return _hashService.Hash(HashType::SHA_256, input) + DELIMITER + _aes.Encrypt(input);
}

std::optional<std::string> AesCbcSha256Algorithm::Decrypt(std::string_view input) {
    const std::vector<std::string_view> parts = Parts(input, DELIMITER);
    // Text such as "abc." has one part and gives none; parts after the second are ignored.
    if (parts.size() < 2) return std::nullopt;
    // An undecipherable second part throws here rather than giving none.
    std::optional<std::string> text = _aes.Decrypt(parts[1]);
    if (!text || _hashService.Hash(HashType::SHA_256, *text) != parts[0]) return std::nullopt;
    return text;
}

}  // namespace lf
