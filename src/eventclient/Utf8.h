#pragma once
// Text measures of the client's limits: a limit in characters counts UTF-16 units, as the service counts
// them, and a limit in bytes counts strict UTF-8, in which an invalid sequence is an error, never replaced.
#include <cstddef>
#include <string_view>

namespace lf::utf8 {

// Whether the text is well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValid(std::string_view text);

// UTF-16 units of well-formed UTF-8 text: one per character, two for a character beyond U+FFFF.
size_t Utf16Length(std::string_view text);

}  // namespace lf::utf8
