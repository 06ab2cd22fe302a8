#pragma once
// The font of a text that differs by language: the typeface that the selected locale's string file names, at
// the game's weight and in the game face's line box, so that layouts and inline icons hold in every language. It
// is made once per world and kept with its locale, so texts without a font of their own follow it too.
#include <memory>
#include <string_view>

namespace lf {

class IFontMetrics;
struct Locale;

class LocalizedFont {
public:
    static constexpr std::string_view DefaultFamily = "M PLUS 2";
    static constexpr int Weight = 900;  // the game's face is Black in every language

    // The selected locale's font; null when no locale is selected or its face cannot be loaded (logged).
    std::shared_ptr<IFontMetrics> Load() const;
    // The font of one locale, made on first use.
    static std::shared_ptr<IFontMetrics> LoadFor(const Locale& locale);
};

}  // namespace lf
