#pragma once
// The in-memory configuration table, looked up by key, in front of which stands the key-value store: a value
// stored under the bare key (every remote value fetched in this or an earlier run) wins over the table's.
// The table itself is not persisted; SetValue writes through to the store on request.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace lf {

class ConfigDictionary {
public:
    // Whether the table or the world's store holds `key`.
    bool HasConfig(std::string_view key) const;
    // The store's text under `key` (empty when it holds a number there), else the table's, else the default.
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // The same source, parsed: a text that does not parse gives 0 or false, not the default, which applies
    // only when neither holds the key.
    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    int64_t GetLong(std::string_view key, int64_t defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;

    // Puts the pair into the table; with `overwriteLocalSave` also stores the text under the bare key (the
    // store is flushed with the frame, not here).
    void SetValue(const std::string& key, const std::string& value, bool overwriteLocalSave);

private:
    // The text from the first source that holds the key, or none.
    bool TryGetText(std::string_view key, std::string& text) const;

    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace lf
