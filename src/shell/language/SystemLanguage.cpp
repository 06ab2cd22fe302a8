/*
 * Names the device's language in English by reducing its locale to a bare lowercase code and
 * searching a fixed table for it.
 */
#include "shell/language/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/host/Host.h"

namespace lf {
namespace {

// Keys must be lowercase and without a region to be found. The size must match the list: a shorter
// list would leave empty pairs, which an empty code would match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 41> kLanguages{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},    {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},  {"eu", "Basque"},     {"fi", "Finnish"},   {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},    {"hi", "Hindi"},      {"hu", "Hungarian"}, {"id", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},    {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"nb", "Norwegian"}, {"nl", "Dutch"},      {"no", "Norwegian"}, {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},    {"sl", "Slovenian"},
    {"sv", "Swedish"},    {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    {"zh", "Chinese"},
}};

}  // namespace

std::string SystemLanguageName(std::string_view locale) {
    // Without a separator find_first_of gives npos, which min turns into the full length. "pt_BR"
    // is cut at 2, giving "pt" and so "Portuguese".
    const size_t end = std::min(locale.find_first_of("-_."), locale.size());
    std::string code(locale.substr(0, end));
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Codes are compared whole, so "fil" gives "Unknown" and not the "Finnish" of "fi".
    for (const auto& [known, name] : kLanguages)
        if (known == code) return std::string(name);
    return "Unknown";
}

std::string SystemLanguage() {
    return Host::HasCurrent() ? SystemLanguageName(Host::Current().Device().locale) : "Unknown";
}

}  // namespace lf
