#pragma once
// The level-string codec: a level string is a JSON document, compressed with gzip, enciphered with AES-256 in
// CBC mode under a key and IV derived from a pass phrase, and written in URL-safe Base64 without padding. The
// game only decodes; encoding is what the level tool does.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/data/Bytes.h"

namespace lf {

class LevelConvert {
public:
    struct Cipher {
        Bytes key;  // the SHA-256 digest of the pass phrase's UTF-8 bytes
        Bytes iv;   // the first 16 bytes of the key
    };

    // The longest level string read. Deflate never needs much more room than the data it carries, so the
    // string of any document within LevelDocument::MaxBytes is shorter; longer text is refused unread.
    static constexpr size_t MaxLevelStringLength = size_t{24} << 20;

    LevelConvert() = delete;

    // The pass phrase of levels and chunks, a setting of the build.
    static std::string PassPhrase();

    // The JSON text that `data` carries. Throws DataError for text that is not URL-safe or standard Base64
    // (after padding), cipher text that does not decipher under `key`, data that is not gzip or inflates past
    // LevelDocument::MaxBytes, and text longer than MaxLevelStringLength. Bytes that are not UTF-8 become
    // U+FFFD.
    static std::string Decode(std::string_view data, std::string_view key);
    // The level string of the JSON text `code`, compressed at gzip's best level.
    static std::string Encode(std::string_view code, std::string_view key);

    // Both computed anew on every call.
    static Cipher Derive(std::string_view key);
    static std::string ToBase64Url(ByteView data);
    static Bytes FromBase64Url(std::string_view s);
    static Bytes GzipCompress(ByteView raw);
    // Throws DataError past LevelDocument::MaxBytes.
    static Bytes GzipDecompress(ByteView gzData);
};

}  // namespace lf
