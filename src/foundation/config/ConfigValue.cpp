/*
 * Resolves a key to a typed value by trying a targeted override, then the configuration table,
 * then the default text. The integer and boolean getters each wrap a Read method that may throw,
 * and turn a failure into 0 or false. Override values go through converters that return nothing
 * when the value does not fit, which sends the read to the default and not to the table.
 */
#include "foundation/config/ConfigValue.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "foundation/config/ConfigHooks.h"
#include "foundation/config/ConfigParsing.h"
#include "foundation/config/ConfigValueManager.h"

namespace lf {
namespace {

// The text a targeted value shows when it is not of the type asked for.
std::string TextForm(const Json& value) {
    // Booleans become True and False, which TryParseBool still accepts because it ignores letter
    // case; arrays and objects fall to their JSON dump.
    switch (value.Type()) {
        case JsonType::String:
            return value.AsString();
        case JsonType::Bool:
            return value.AsBool() ? "True" : "False";
        case JsonType::Number:
            return value.NumberText();
        default:
            return value.Dump();
    }
}

// A fraction truncated toward zero; beyond the range, its nearest end.
int32_t TruncToInt32(double value) {
    // Both ends are checked on the 64-bit value, because a plain cast would drop the high bits:
    // 3000000000.5 gives 2147483647, while -2.9 gives -2.
    const int64_t wide = TruncToInt64(value);
    if (wide > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (wide < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(wide);
}

// Only fractions are clamped to the range. The integer 4294967297 fits 64 bits and keeps its low
// half, so it reads as 1.
std::optional<int32_t> OverrideAsInt32(const Json& value) {
    if (value.IsNumber()) {
        if (!value.IsInteger()) return TruncToInt32(value.AsDouble());
        // A 64-bit value keeps its low 32 bits; a longer one falls to the text below.
        if (auto wide = value.TryInt64()) return static_cast<int32_t>(*wide);
    }
    // A text such as "12" converts here to 12, while a boolean or an array yields nothing and the
    // caller takes the default.
    return TryParseInt32(TextForm(value));
}

std::optional<int64_t> OverrideAsInt64(const Json& value) {
    if (value.IsNumber()) {
        if (!value.IsInteger()) return TruncToInt64(value.AsDouble());
        if (auto wide = value.TryInt64()) return *wide;
    }
    return TryParseInt64(TextForm(value));
}

// A nonzero integer is true, so 2 reads as true, but 1.5 goes to its text form and yields nothing.
std::optional<bool> OverrideAsBool(const Json& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsInteger())
        if (auto wide = value.TryInt64()) return *wide != 0;
    return TryParseBool(TextForm(value));
}

template <typename T>
T Strictly(std::optional<T> parsed, const std::string& text) {
    // Reached only when an override exists but did not convert. The throw ends in the catch of
    // GetInt, GetLong or GetBool, which then return 0 or false.
    if (!parsed) throw std::invalid_argument("default \"" + text + "\" does not parse");
    return *parsed;
}

lf::ConfigDictionary& Table() { return ConfigValueManager::Instance().ConfigDictionary(); }

}  // namespace

std::optional<Json> ConfigValue::Override() const {
    const auto& hook = ConfigHooks::Current().targetedOverride;
    if (!hook) return std::nullopt;
    try {
        std::optional<Json> value = hook(key);
        // A JSON null counts as no override, so the read goes on to the table.
        if (value && value->IsNull()) return std::nullopt;
        return value;
    } catch (const std::exception& failure) {
        Log::Error("ConfigValue: the targeting rows of {} cannot be read ({}); no override", key, failure.what());
        return std::nullopt;
    }
}

int32_t ConfigValue::GetInt() const {
    try {
        return ReadInt();
    } catch (const std::exception& failure) {
        Log::Error("ConfigValue: {} cannot be read as an integer ({})", key, failure.what());
        return 0;
    }
}

int32_t ConfigValue::ReadInt() const {
    if (std::optional<Json> targeted = Override()) {
        std::optional<int32_t> converted = OverrideAsInt32(*targeted);
        // With an override "x" and the default "7" the result is 7; the table is not asked, even
        // if it has the key.
        const int32_t result = converted ? *converted : Strictly(TryParseInt32(defaultValue), defaultValue);
        Log::Info("GetConversionValue {}", result);
        return result;
    }
    // Without an override, a default that does not parse becomes 0 here and does not throw; the
    // same number is the fallback handed to the table.
    const int32_t fallback = TryParseInt32(defaultValue).value_or(0);
    if (Table().HasConfig(key)) return Table().GetInt(key, fallback);
    return fallback;
}

int64_t ConfigValue::GetLong() const {
    try {
        return ReadLong();
    } catch (const std::exception&) {
        return 0;
    }
}

int64_t ConfigValue::ReadLong() const {
    if (std::optional<Json> targeted = Override()) {
        std::optional<int64_t> converted = OverrideAsInt64(*targeted);
        const int64_t result = converted ? *converted : Strictly(TryParseInt64(defaultValue), defaultValue);
        Log::Info("GetConversionValue {}", result);
        return result;
    }
    const int64_t fallback = TryParseInt64(defaultValue).value_or(0);
    if (Table().HasConfig(key)) return Table().GetLong(key, fallback);
    return fallback;
}

bool ConfigValue::GetBool() const {
    try {
        return ReadBool();
    } catch (const std::exception&) {
        return false;
    }
}

bool ConfigValue::ReadBool() const {
    if (std::optional<Json> targeted = Override()) {
        std::optional<bool> converted = OverrideAsBool(*targeted);
        const bool result = converted ? *converted : Strictly(TryParseBool(defaultValue), defaultValue);
        Log::Info("GetConversionValue {}", result ? "True" : "False");
        return result;
    }
    const bool fallback = TryParseBool(defaultValue).value_or(false);
    if (Table().HasConfig(key)) return Table().GetBool(key, fallback);
    return fallback;
}

// No parsing takes place, so an override that exists is returned in its text form and the default
// is returned as written.
std::string ConfigValue::GetString() const {
    if (std::optional<Json> targeted = Override()) {
        std::string text = TextForm(*targeted);
        Log::Info("GetConversionValue {}", text);
        return text;
    }
    if (Table().HasConfig(key)) return Table().GetString(key, defaultValue);
    return defaultValue;
}

}  // namespace lf
