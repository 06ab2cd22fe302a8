#pragma once
// Finds typefaces installed on the machine (through fontconfig, at run time) and keeps the fonts made from them.
// The game's face is M PLUS 2 Black, falling back to M PLUS 1 for what it lacks and to colour emoji for icons.
#include "engine/render/Font.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

class FontLibrary {
public:
    // The file of `family` at a weight (100 thin .. 400 regular .. 700 bold .. 900 black) or the nearest installed
    // weight of that family; none when the family is not installed.
    static std::optional<std::string> FindFile(std::string_view family, int weight = 400);

    // The UI face with its fallbacks, made on first use. Throws FontError when M PLUS 2 is not installed.
    Font& Ui();
    // A font of one family and weight with the same fallbacks; made on first use and kept.
    Font& Get(std::string_view family, int weight);

private:
    std::unordered_map<std::string, std::unique_ptr<Font>> _fonts;
};

}  // namespace lf
