/*
 * Reads JSON files into a list of locales, keeps the index of the selected one and answers key
 * lookups from its tables. LoadFolder gets the codes, reads one locale for each and then swaps the
 * finished list in. Select marks all layout dirty and raises `changed`, so that listeners can look
 * their texts up again. The index is -1 exactly while the list is empty, which Selected turns into
 * the null that the lookups check for.
 */
#include "engine/ui/Localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/data/Assets.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiSystem.h"

namespace lf {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw StringTableError("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Locale ReadLocale(const std::filesystem::path& path) {
    LocaleFileContents contents = ParseLocaleFile(ReadFile(path));
    Locale locale;
    locale.code = path.stem().string();
    // Tested first, so a file without a name is listed under its code: en.json then shows as "en".
    locale.name = contents.fields.count("name") ? contents.fields["name"] : locale.code;
    locale.fontFamily = contents.fields["font"];
    locale.tables = std::move(contents.tables);
    return locale;
}

// The codes of locales.json, or of every locale file by name when there is no list.
std::vector<std::string> LocaleCodes(const std::filesystem::path& folder) {
    std::vector<std::string> codes;
    const std::filesystem::path list = folder / "locales.json";
    if (std::filesystem::exists(list)) {
        auto lists = ParseLocaleFile(ReadFile(list)).lists;
        auto it = lists.find("locales");
        if (it == lists.end()) throw StringTableError(list.string() + ": no list \"locales\"");
        return it->second;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json" && entry.path() != list) codes.push_back(entry.path().stem().string());
    // Directory iteration has no fixed order; sorting keeps the indices, and with them the locale
    // selected first, the same from run to run.
    std::sort(codes.begin(), codes.end());
    return codes;
}

}  // namespace

Localization& Localization::Current() { return Engine::Current().Static<Localization>(); }

std::filesystem::path Localization::DefaultFolder() { return std::filesystem::path(Assets::Folder()) / "strings"; }

void Localization::LoadFolder(const std::filesystem::path& folder) {
    // Filled apart from `_locales`, so a file that throws leaves the old locales and the old
    // selection in place.
    std::vector<Locale> locales;
    for (const std::string& code : LocaleCodes(folder)) locales.push_back(ReadLocale(folder / (code + ".json")));
    _locales = std::move(locales);
    _selected = _locales.empty() ? -1 : 0;
}

void Localization::AddLocale(Locale locale) {
    _locales.push_back(std::move(locale));
    if (_selected < 0) _selected = 0;
}

// When two locales share a code, the one added first is found.
int Localization::IndexOf(std::string_view code) const {
    for (size_t i = 0; i < _locales.size(); ++i)
        if (_locales[i].code == code) return int(i);
    return -1;
}

const Locale* Localization::Selected() const { return _selected >= 0 ? &_locales[size_t(_selected)] : nullptr; }

void Localization::Select(int index) {
    // Checked before anything is changed, so a throw leaves the selection as it was and raises no
    // signal.
    if (index < 0 || size_t(index) >= _locales.size())
        throw std::out_of_range("no locale at index " + std::to_string(index));
    _selected = index;
    UiSystem::Current().MarkAllLayoutDirty();
    changed();
}

std::string Localization::Lookup(std::string_view table, std::string_view key) const {
    if (const Locale* locale = Selected()) {
        auto it = locale->tables.find(table);
        if (it != locale->tables.end()) return it->second.Lookup(key);
    }
    return std::string(key);
}

void Localization::SetFont(std::string_view code, std::shared_ptr<IFontMetrics> font) {
    const int index = IndexOf(code);
    if (index < 0) return;
    _locales[size_t(index)].font = std::move(font);
    // Another locale's font is only stored; it comes into use when that locale is selected.
    if (index == _selected) UiSystem::Current().MarkAllLayoutDirty();
}

const std::shared_ptr<IFontMetrics>& Localization::CurrentFont() const {
    // A static null, so that the returned reference stays valid when there is no locale to refer
    // into.
    static const std::shared_ptr<IFontMetrics> none;
    const Locale* locale = Selected();
    return locale ? locale->font : none;
}

}  // namespace lf
