#pragma once
// The device's language as the platform names it ("English", "Japanese"), which the language list is matched
// against on a first start.
#include <string>
#include <string_view>

namespace lf {

// The name of the language of a locale such as "en-US" or "pt_BR"; "Unknown" for one the platform does not name.
std::string SystemLanguageName(std::string_view locale);

// The device's language, from the current host's locale; "Unknown" without a host.
std::string SystemLanguage();

}  // namespace lf
