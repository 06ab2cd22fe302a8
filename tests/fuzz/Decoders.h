#pragma once
// The decoders that read outside input, each fed one input as a fuzz target and the kept inputs' test feed it:
// a decoder may refuse the input with its own error, and must do nothing else (no crash, no other exception).
#include <cstdint>
#include <string_view>

#include "engine/data/AesCbc.h"
#include "engine/data/Base64.h"
#include "engine/data/Bytes.h"
#include "engine/data/Gzip.h"
#include "engine/data/Json.h"

namespace lf::fuzz {

inline void DecodeJson(ByteView input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    if (auto value = Json::TryParse(text)) {
        // What was read writes out and reads back as the same value.
        if (Json::Parse(value->Dump()) != *value) __builtin_trap();
    }
}

inline void DecodeBase64(ByteView input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    try {
        const Bytes bytes = Base64Decode(text);
        if (Base64Encode(bytes) != text) __builtin_trap();
    } catch (const DataError&) {
    }
    try {
        Base64UrlDecode(text);
    } catch (const DataError&) {
    }
}

inline void DecodeCipher(ByteView input) {
    static const AesCbc cipher(AsBytes("0123456789abcdef0123456789abcdef"), AsBytes("fedcba9876543210"));
    try {
        const Bytes plain = cipher.Decrypt(input);
        if (cipher.Encrypt(plain) != Bytes(input.begin(), input.end())) __builtin_trap();
    } catch (const DataError&) {
    }
}

inline void DecodeGzip(ByteView input) {
    constexpr size_t kLimit = 1 << 20;
    try {
        if (GzipDecompress(input, kLimit).size() > kLimit) __builtin_trap();
    } catch (const DataError&) {
    }
}

}  // namespace lf::fuzz
