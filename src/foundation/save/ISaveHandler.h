#pragma once
// Where records go: the back-end behind SaveUtility.
#include <memory>
#include <optional>
#include <string>

#include "engine/data/Json.h"

namespace lf {

class SaveData;

class ISaveHandler {
public:
    virtual ~ISaveHandler() = default;

    virtual void ClearSave(const std::string& key) = 0;
    virtual bool Save(const SaveData& data, const std::string& key) = 0;
    // The stored JSON form under `key`, or none when nothing is stored there. Throws when what is stored
    // cannot be read.
    virtual std::optional<Json> LoadJson(const std::string& key) = 0;
    // Moves what is stored under `key` aside, under a key of its own that never replaces an earlier one;
    // returns that key.
    virtual std::string SetAsideDamaged(const std::string& key) = 0;
    // Puts what was saved on disk now, for changes whose loss would matter.
    virtual void Flush() {}

    // A record of type T read from the store, or null when nothing is stored under `key`.
    template <typename T>
    std::unique_ptr<T> LoadFile(const std::string& key) {
        std::optional<Json> json = LoadJson(key);
        if (!json) return nullptr;
        auto record = std::make_unique<T>();
        record->ReadJson(*json);
        return record;
    }
};

}  // namespace lf
