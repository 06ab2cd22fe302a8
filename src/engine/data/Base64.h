#pragma once
// Base64 text of bytes: the standard alphabet with "=" padding (the player's records), and the URL-safe
// alphabet without padding (level strings). Decoding is strict: bad input is an error, never skipped.
#include "engine/data/Bytes.h"

namespace lf {

std::string Base64Encode(ByteView bytes);
// Throws DataError for a length that is not a multiple of 4, a character outside the alphabet (blanks and line
// breaks included), misplaced padding, or unused bits that are not zero.
Bytes Base64Decode(std::string_view text);

// "-" and "_" in place of "+" and "/", no padding.
std::string Base64UrlEncode(ByteView bytes);
// Maps "-" and "_" back, so text in the standard alphabet decodes too, pads to a multiple of 4 and decodes
// strictly; a length of 4n+1 can come from no encoder and throws DataError.
Bytes Base64UrlDecode(std::string_view text);

}  // namespace lf
