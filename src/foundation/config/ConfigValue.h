#pragma once
// One configuration value: a key and the default written where it is read. A read takes the first source
// that has the key: the attribution-targeted override, then the key-value store under the bare key, then the
// configuration table, then the default. Reading never changes anything; make one on the stack per read.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/Json.h"

namespace lf {

class ConfigValue {
public:
    static constexpr const char* EMPTY = "";
    static constexpr const char* ZERO = "0";

    std::string key;
    std::string defaultValue;

    ConfigValue() = default;
    ConfigValue(std::string key, std::string defaultValue)
        : key(std::move(key)), defaultValue(std::move(defaultValue)) {}

    // A text that does not parse reads as 0 or false. An override that does not convert falls back to the
    // default; when that does not parse either, the integer reads log an error and give 0, GetBool false.
    int32_t GetInt() const;
    int64_t GetLong() const;
    bool GetBool() const;
    std::string GetString() const;

private:
    // The targeted value, or none; unreadable targeting rows are logged and count as none.
    std::optional<Json> Override() const;
    int32_t ReadInt() const;
    int64_t ReadLong() const;
    bool ReadBool() const;
};

}  // namespace lf
