/*
 * Answers typed lookups by finding a key's text and then parsing it. The getters share TryGetText,
 * so the order of the sources, store before table, is decided there alone.
 */
#include "foundation/config/ConfigDictionary.h"

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "foundation/config/ConfigParsing.h"

namespace lf {
namespace {

// Null while there is no store, so that lookups then rest on the table alone.
const KeyValueStore* WorldStore() { return Prefs::HasStore() ? &Prefs::Store() : nullptr; }

}  // namespace

bool ConfigDictionary::HasConfig(std::string_view key) const {
    if (_values.find(key) != _values.end()) return true;
    const KeyValueStore* store = WorldStore();
    return store && store->HasKey(key);
}

bool ConfigDictionary::TryGetText(std::string_view key, std::string& text) const {
    // Presence decides, not content: a key stored with empty text still hides the table's value.
    if (const KeyValueStore* store = WorldStore(); store && store->HasKey(key)) {
        text = store->GetString(key);
        return true;
    }
    if (auto it = _values.find(key); it != _values.end()) {
        text = it->second;
        return true;
    }
    return false;
}

std::string ConfigDictionary::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string text;
    if (!TryGetText(key, text)) text = defaultValue;
    return text;
}

int32_t ConfigDictionary::GetInt(std::string_view key, int32_t defaultValue) const {
    std::string text;
    if (!TryGetText(key, text)) return defaultValue;
    return TryParseInt32(text).value_or(0);
}

int64_t ConfigDictionary::GetLong(std::string_view key, int64_t defaultValue) const {
    std::string text;
    if (!TryGetText(key, text)) return defaultValue;
    return TryParseInt64(text).value_or(0);
}

bool ConfigDictionary::GetBool(std::string_view key, bool defaultValue) const {
    std::string text;
    if (!TryGetText(key, text)) return defaultValue;
    return TryParseBool(text).value_or(false);
}

// Without `overwriteLocalSave`, a key that the store already holds keeps winning, so the getters
// go on returning the stored text and not the value set here.
void ConfigDictionary::SetValue(const std::string& key, const std::string& value, bool overwriteLocalSave) {
    _values.insert_or_assign(key, value);
    if (overwriteLocalSave) Prefs::Store().SetString(key, value);
    Log::Info("SET VALUE {} {} {}", key, value, overwriteLocalSave ? "True" : "False");
}

}  // namespace lf
