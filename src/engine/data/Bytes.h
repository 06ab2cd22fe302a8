#pragma once
// Byte strings and the conversions around them (text, hexadecimal, UTF-8 checks), with the one error type of
// the data codecs: bad Base64, cipher text that does not decipher, corrupt or oversized gzip, bad keys.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string ToText(ByteView bytes) { return std::string(bytes.begin(), bytes.end()); }

// Two digits a byte, lower case unless asked otherwise.
std::string ToHex(ByteView bytes, bool upperCase = false);

// The length of the UTF-8 sequence that starts at text[at], or 0 when none valid does (overlong forms,
// surrogates and values past U+10FFFF are invalid).
size_t Utf8SequenceLength(std::string_view text, size_t at);
bool IsValidUtf8(std::string_view text);
// Drops a leading byte-order mark (EF BB BF).
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace lf
