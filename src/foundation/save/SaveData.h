#pragma once
// Base of every stored player record: its store key, its first-run defaults, a start-up hook, and saving
// through the installed save handler. A record's stored content is its JSON form; callbacks and pending
// flags live only in memory.
#include <string>

#include "engine/data/Json.h"
#include "foundation/save/SaveJson.h"

namespace lf {

class SaveData {
public:
    virtual ~SaveData() = default;

    virtual std::string Key() const = 0;
    // First-run defaults.
    virtual void Init() = 0;
    // Called once after all records are loaded.
    virtual void OnStart() {}
    virtual void Save();
    virtual void ClearSave();

    virtual Json ToJson() const = 0;
    // Members missing from `json` keep their values; throws JsonError for a value of the wrong type.
    virtual void ReadJson(const Json& json) = 0;
};

// Implements the JSON form of a record from its static Fields(self, field).
template <typename Derived>
class SaveRecord : public SaveData {
public:
    Json ToJson() const override { return RecordToJson(static_cast<const Derived&>(*this)); }
    void ReadJson(const Json& json) override { RecordFromJson(json, static_cast<Derived&>(*this)); }
};

}  // namespace lf
