#pragma once
// The locales of the game, the selected one, and lookups in their string tables. Each locale is a file
// assets/strings/<code>.json: {"name": "English", "font": "M PLUS 2", "tables": {"LocalizationString": {...}}};
// assets/strings/locales.json lists the codes in the order the language list shows them. A lookup that the
// selected locale cannot answer gives the key. One instance per world.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/StringTable.h"

namespace lf {

class IFontMetrics;

struct Locale {
    std::string code;        // "en"
    std::string name;        // "English", as the language list shows it
    std::string fontFamily;  // the typeface its texts need
    std::map<std::string, StringTable, std::less<>> tables;
    std::shared_ptr<IFontMetrics> font;  // set by start-up once the family is loaded
};

class Localization {
public:
    static constexpr std::string_view MainTable = "LocalizationString";

    static Localization& Current();
    // assets/strings under the asset folder.
    static std::filesystem::path DefaultFolder();

    // Replaces the locales with those of `folder`; the first becomes selected. Throws StringTableError.
    void LoadFolder(const std::filesystem::path& folder);
    void AddLocale(Locale locale);
    const std::vector<Locale>& Locales() const { return _locales; }
    int IndexOf(std::string_view code) const;  // -1 when absent

    // -1 while there are no locales.
    int SelectedIndex() const { return _selected; }
    const Locale* Selected() const;
    // Selects and raises `changed`, also when the index is the selected one. Throws std::out_of_range.
    void Select(int index);

    std::string Lookup(std::string_view key) const { return Lookup(MainTable, key); }
    std::string Lookup(std::string_view table, std::string_view key) const;

    void SetFont(std::string_view code, std::shared_ptr<IFontMetrics> font);
    // The selected locale's font; null when it has none.
    const std::shared_ptr<IFontMetrics>& CurrentFont() const;

    Signal<> changed;

private:
    std::vector<Locale> _locales;
    int _selected = -1;
};

}  // namespace lf
