/*
 * Converts between JSON text and level strings. Decode undoes the steps of Encode in reverse
 * order: Base64, cipher, gzip, then UTF-8 text. Both get key and IV from Derive, so a string reads
 * back only under the pass phrase that wrote it.
 */
#include "level/codec/LevelConvert.h"

#include <fmt/format.h>

#include "engine/core/BuildSettings.h"
#include "engine/data/AesCbc.h"
#include "engine/data/Base64.h"
#include "engine/data/Digest.h"
#include "engine/data/Gzip.h"
#include "level/records/LevelDocument.h"

namespace lf {
namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// The text of UTF-8 bytes, each invalid sequence replaced, as a lenient decoder reads them.
std::string Utf8Text(ByteView bytes) {
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Valid text, the usual case, is copied whole without the walk below.
    if (IsValidUtf8(raw)) return std::string(raw);
    std::string text;
    text.reserve(raw.size());
    for (size_t at = 0; at < raw.size();) {
        const size_t length = Utf8SequenceLength(raw, at);
        // An invalid byte is replaced singly and the walk resumes at the next one: 41 FF 42
        // becomes "A", U+FFFD, "B".
        if (length == 0) {
            text += ReplacementCharacter;
            ++at;
        } else {
            text.append(raw.substr(at, length));
            at += length;
        }
    }
    return text;
}

}  // namespace

std::string LevelConvert::PassPhrase() { return BuildSetting("LEVEL_PASS_PHRASE"); }

std::string LevelConvert::Decode(std::string_view data, std::string_view key) {
    // Tested before any decoding, so an oversized string costs no further work.
    if (data.size() > MaxLevelStringLength)
        throw DataError(
            fmt::format("a level string of {} characters is longer than {}", data.size(), MaxLevelStringLength));
    const Cipher cipher = Derive(key);
    const Bytes enciphered = FromBase64Url(data);
    const Bytes compressed = AesCbc(cipher.key, cipher.iv).Decrypt(enciphered);
    return Utf8Text(GzipDecompress(compressed));
}

std::string LevelConvert::Encode(std::string_view code, std::string_view key) {
    const Cipher cipher = Derive(key);
    return ToBase64Url(AesCbc(cipher.key, cipher.iv).Encrypt(GzipCompress(AsBytes(code))));
}

LevelConvert::Cipher LevelConvert::Derive(std::string_view key) {
    Cipher cipher;
    cipher.key = Sha256(key);
    // The IV follows from the pass phrase, so the string need not carry it.
    cipher.iv.assign(cipher.key.begin(), cipher.key.begin() + AesCbc::BlockSize);
    return cipher;
}

std::string LevelConvert::ToBase64Url(ByteView data) { return Base64UrlEncode(data); }

Bytes LevelConvert::FromBase64Url(std::string_view s) { return Base64UrlDecode(s); }

// The lf:: prefix selects the free function; the bare name would find this member again.
Bytes LevelConvert::GzipCompress(ByteView raw) { return lf::GzipCompress(raw, GzipBestCompression); }

// The cap stops a short string from inflating without bound.
Bytes LevelConvert::GzipDecompress(ByteView gzData) { return lf::GzipDecompress(gzData, LevelDocument::MaxBytes); }

}  // namespace lf
