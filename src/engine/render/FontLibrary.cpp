/*
 * Resolves a family and weight to font files through fontconfig and keeps one Font for each pair
 * requested. The requested family must be installed, while missing fallbacks are simply left out.
 * Files go to Font in order of preference, so fallbacks supply just the characters the first face
 * lacks.
 */
#include "engine/render/FontLibrary.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <mutex>

namespace lf {
namespace {

constexpr const char* UiFamily = "M PLUS 2";
constexpr const char* FallbackFamily = "M PLUS 1";
constexpr const char* EmojiFamily = "Noto Color Emoji";
constexpr int UiWeight = 900;

// A font may carry several family names, so each is compared, ignoring case. Equal length is
// required, so "M PLUS 1" does not accept "M PLUS 1p".
bool FamilyMatches(FcPattern* pattern, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        const std::string_view found(reinterpret_cast<const char*>(name));
        if (found.size() == family.size() && strncasecmp(found.data(), family.data(), family.size()) == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> FontLibrary::FindFile(std::string_view family, int weight) {
    static std::mutex mutex;  // fontconfig's default configuration is shared by the process
    const std::lock_guard lock(mutex);
    if (!FcInit()) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    const std::string name(family);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    // Fontconfig has its own weight scale: 400 becomes 80.
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Returns the closest font even when the family is absent, hence the name check below.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::optional<std::string> file;
    FcChar8* path = nullptr;
    if (match && FamilyMatches(match, family) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        // Copies the path, which belongs to the match destroyed below.
        file = reinterpret_cast<const char*>(path);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

Font& FontLibrary::Get(std::string_view family, int weight) {
    const std::string key = fmt::format("{}:{}", family, weight);
    auto it = _fonts.find(key);
    if (it != _fonts.end()) return *it->second;
    const auto primary = FindFile(family, weight);
    if (!primary) throw FontError(fmt::format("The font '{}' is not installed", family));
    std::vector<std::string> files{*primary};
    // Asking for the fallback family itself finds the same file twice; it is listed once.
    for (auto fallback : {FindFile(FallbackFamily, weight), FindFile(EmojiFamily)}) {
        if (fallback && std::find(files.begin(), files.end(), *fallback) == files.end()) files.push_back(*fallback);
    }
    // The map holds pointers, so returned references survive later additions. If Font throws,
    // nothing is stored and the next call tries again.
    return *_fonts.emplace(key, std::make_unique<Font>(files)).first->second;
}

Font& FontLibrary::Ui() { return Get(UiFamily, UiWeight); }

}  // namespace lf
