/*
 * Reads the text styles of each language from JSON and picks one by language and style index.
 * Parsing throws at the first malformed part it finds, so a caller gets a complete set or none.
 * Lookups fall back instead of failing: a style name becomes an index into the default list, and
 * the same index is then used in a language's group, so the groups must keep the order of the
 * default styles.
 */
#include "shell/language/FontMaterialPresetDataSO.h"

#include <fmt/format.h>

#include "engine/data/Json.h"

namespace lf {
namespace {

// "#RRGGBB" or "#RRGGBBAA".
Color ParseColor(const std::string& text) {
    // Nine characters are the '#' and eight digits, the last two being alpha.
    const bool withAlpha = text.size() == 9;
    if (text.empty() || text[0] != '#' || (text.size() != 7 && !withAlpha))
        throw FontMaterialPresetError(fmt::format("not a colour: \"{}\"", text));
    size_t used = 0;
    uint32_t value = 0;
    try {
        value = uint32_t(std::stoul(text.substr(1), &used, 16));
    } catch (const std::exception&) {
        used = 0;
    }
    // stoul stops at the first character it can't read: "#12G456" uses 2 of 6 and is refused. A
    // conversion that threw left 0, which can't equal the length either.
    if (used != text.size() - 1) throw FontMaterialPresetError(fmt::format("not a colour: \"{}\"", text));
    if (!withAlpha) return Color::Rgb(value);
    // "#1B2A4A80" splits into colour 0x1B2A4A and alpha 0x80, that is 128 / 255, about 0.5.
    return Color::Rgb(value >> 8, float(value & 0xFF) / 255.0f);
}

const Json& Member(const Json& object, std::string_view key) {
    // A parent that is no object is reported as lacking the member.
    const Json* member = object.IsObject() ? object.Find(key) : nullptr;
    if (!member) throw FontMaterialPresetError(fmt::format("missing \"{}\"", key));
    return *member;
}

std::vector<FontMaterial> ReadStyles(const Json& list) {
    if (!list.IsArray()) throw FontMaterialPresetError("a list of styles was expected");
    std::vector<FontMaterial> styles;
    for (const Json& item : list.AsArray()) {
        const Json& name = Member(item, "name");
        const Json& color = Member(item, "outlineColor");
        const Json& width = Member(item, "outlineWidth");
        if (!name.IsString() || !color.IsString() || !width.IsNumber())
            throw FontMaterialPresetError("a style has a name, an outline colour and an outline width");
        styles.push_back({name.AsString(), ParseColor(color.AsString()), width.AsFloat()});
    }
    return styles;
}

}  // namespace

const FontMaterial* PresetGroup::GetMaterial(int index) const {
    if (presets.empty()) return nullptr;
    // Negative indexes take the first style too, not only those past the end.
    if (index < 0 || size_t(index) >= presets.size()) return &presets[0];
    return &presets[size_t(index)];
}

const PresetGroup& FontMaterialPresetDataSO::GetPreset(int index) const {
    // Static, so that the returned reference outlives the call; its empty list makes GetMaterial
    // return null.
    static const PresetGroup none;
    if (index >= 0 && size_t(index) < presets.size() && presets[size_t(index)].IsValid()) return presets[size_t(index)];
    // Group 0 is returned even if it has no styles itself, so GetMaterial may still give null.
    return presets.empty() ? none : presets[0];
}

int FontMaterialPresetDataSO::GetIndex(std::string_view presetName) const {
    for (size_t i = 0; i < defaultPresets.size(); ++i)
        if (defaultPresets[i].name == presetName) return int(i);
    return 0;
}

FontMaterialPresetDataSO FontMaterialPresetDataSO::FromJson(std::string_view json) {
    std::string error;
    const std::optional<Json> root = Json::TryParse(json, &error);
    if (!root) throw FontMaterialPresetError("not JSON: " + error);
    FontMaterialPresetDataSO data;
    data.defaultPresets = ReadStyles(Member(*root, "defaultPresets"));
    const Json& groups = Member(*root, "presets");
    if (!groups.IsArray()) throw FontMaterialPresetError("\"presets\" is a list of groups");
    for (const Json& group : groups.AsArray()) {
        // The locale is optional: absent or not a string, it becomes empty. Groups are looked up
        // by position, so their order matters and this code does not.
        const Json* locale = group.IsObject() ? group.Find("locale") : nullptr;
        data.presets.push_back(
            {locale && locale->IsString() ? locale->AsString() : std::string(), ReadStyles(Member(group, "presets"))});
    }
    return data;
}

}  // namespace lf
