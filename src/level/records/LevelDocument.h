#pragma once
// The limits under which the game reads the JSON documents that level strings carry, and the error of a
// document that is no level or chunk. Level strings can come from the network, so no document may cost more
// than these limits allow, whatever it holds.
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "engine/data/Json.h"

namespace lf {

class LevelDocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelDocument {
public:
    // "[]" nests 1 deep; the deepest level record (a reward gate of a lane stage) nests 7 deep.
    static constexpr size_t MaxDepth = 10;
    // What gzip may inflate a level string to, and the longest document text.
    static constexpr size_t MaxBytes = size_t{16} << 20;
    // Arrays, objects and the values in them. A large level holds some tens of thousands; a text of 16 MiB
    // could hold millions of tiny ones, each far larger in memory than its two bytes of text.
    static constexpr size_t MaxValues = size_t{1} << 20;

    // The JSON value of a decoded document, a leading byte-order mark skipped. Throws LevelDocumentError for
    // text that is not JSON or passes a limit.
    static Json Parse(std::string_view text);
};

}  // namespace lf
