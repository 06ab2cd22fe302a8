#pragma once
// Message digests of bytes or of a text's UTF-8 bytes: the save's check sums, level pass phrases, folder
// names. ToHex (Bytes.h) writes them as text.
#include "engine/data/Bytes.h"

namespace lf {

Bytes Md5(ByteView data);
Bytes Sha256(ByteView data);
Bytes Sha512(ByteView data);

inline Bytes Md5(std::string_view text) { return Md5(AsBytes(text)); }
inline Bytes Sha256(std::string_view text) { return Sha256(AsBytes(text)); }
inline Bytes Sha512(std::string_view text) { return Sha512(AsBytes(text)); }

}  // namespace lf
