#pragma once
// The styles of the game's texts in every language: the default face's styles, and for each language, in the
// order of the locale list, the same styles made for that language's face. Read from a JSON asset:
// {"defaultPresets": [style...], "presets": [{"locale": "en", "presets": [style...]}, ...]}, a style being
// {"name": "Outline", "outlineColor": "#1B2A4A", "outlineWidth": 0.15}.
#include <stdexcept>
#include <string_view>
#include <vector>

#include "shell/language/FontMaterial.h"

namespace lf {

class FontMaterialPresetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The styles of one language, in the order of the default styles.
struct PresetGroup {
    std::string locale;  // the code of the locale it was made for, as a reader's check
    std::vector<FontMaterial> presets;

    bool IsValid() const { return !presets.empty(); }
    // The style at `index`, or the first one when `index` is past the end; null for an empty group.
    const FontMaterial* GetMaterial(int index) const;
};

class FontMaterialPresetDataSO {
public:
    static constexpr std::string_view AssetKey = "FontMaterialPresetData";

    std::vector<FontMaterial> defaultPresets;
    std::vector<PresetGroup> presets;

    // The group of the language at `index`, or group 0 when that one is empty or missing.
    const PresetGroup& GetPreset(int index) const;
    // The index of the first default style named `presetName`, or 0.
    int GetIndex(std::string_view presetName) const;

    // Throws FontMaterialPresetError when the text is not of the form above.
    static FontMaterialPresetDataSO FromJson(std::string_view json);
};

}  // namespace lf
