/*
 * Turns preset JSON into a list of rows and answers lookups by type through a small index. Parsing
 * fills a separate list before the config object exists, so a bad row throws and leaves no
 * half-filled config behind. Replacing the rows only marks the index stale; the next lookup
 * rebuilds it, inside a const method, hence the mutable members.
 */
#include "shell/haptics/VibrationConfig.h"

#include <string>

#include "engine/data/Json.h"

namespace lf {
namespace {

// A member that is absent or null reads as 0, so a row may leave out values.
float NumberMember(const Json& row, std::string_view name) {
    const Json* value = row.Find(name);
    return value && !value->IsNull() ? value->AsFloat() : 0.0f;
}

VibrationPresetType PresetType(const Json& row) {
    const Json* value = row.Find("preset");
    if (!value || value->IsNull()) return VibrationPresetType::None;
    std::optional<VibrationPresetType> type;
    if (value->IsString()) {
        type = ParseVibrationPresetType(value->AsString());
    } else if (std::optional<int64_t> number = value->TryInt64()) {
        type = VibrationPresetTypeFromNumber(*number);
    }
    // An unknown name and a number outside the enum both arrive here with `type` empty.
    if (!type) throw JsonError("VibrationConfig: no preset type " + value->Dump());
    return *type;
}

}  // namespace

VibrationConfig VibrationConfig::FromJson(const Json& json) {
    std::vector<VirationConfigPreset> presets;
    if (!json.IsObject()) throw JsonError("VibrationConfig: not an object");
    if (const Json* rows = json.Find("presets"); rows && !rows->IsNull()) {
        for (const Json& row : rows->AsArray()) {
            if (!row.IsObject()) throw JsonError("VibrationConfig: a preset that is not an object");
            presets.push_back({.preset = PresetType(row),
                               .power = NumberMember(row, "power"),
                               .freqency = NumberMember(row, "freqency"),
                               .duration = NumberMember(row, "duration"),
                               .duration_legacy = NumberMember(row, "duration_legacy")});
        }
    }
    return VibrationConfig(std::move(presets));
}

VibrationConfig VibrationConfig::FromJsonText(std::string_view text) { return FromJson(Json::Parse(text)); }

void VibrationConfig::SetPresets(std::vector<VirationConfigPreset> presets) {
    _presets = std::move(presets);
    _cacheBuilt = false;
}

const VibrationConfig::VirationConfigPreset* VibrationConfig::GetPreset(VibrationPresetType type) const {
    const auto index = static_cast<size_t>(type);
    // Tested before the cast index is used: a value outside the enum has no slot, and a negative
    // one wraps to a huge size_t.
    if (index >= _presetCache.size()) return nullptr;
    if (!_cacheBuilt) BuildCache();
    const int row = _presetCache[index];
    // The pointer leads into `_presets`, so it must not be kept across SetPresets or the config's
    // destruction.
    return row == kNoRow ? nullptr : &_presets[static_cast<size_t>(row)];
}

void VibrationConfig::BuildCache() const {
    // The array starts as zeros, which would read as row 0, so the slots are marked empty first.
    _presetCache.fill(kNoRow);
    for (size_t row = 0; row < _presets.size(); ++row) {
        const auto type = static_cast<size_t>(_presets[row].preset);
        // Rows Light, Heavy, Light put 0 in slot 3 and 1 in slot 5; row 2 finds its slot taken.
        if (type < _presetCache.size() && _presetCache[type] == kNoRow) _presetCache[type] = static_cast<int>(row);
    }
    _cacheBuilt = true;
}

}  // namespace lf
