#pragma once
// A world for the configuration's tests: the save's world with its key-value store installed as the world's
// store, so that configuration reads and writes it.
#include <map>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/data/Prefs.h"
#include "foundation/config/ConfigHooks.h"
#include "foundation/config/ConfigValueManager.h"
#include "foundation/save/SaveWorld.h"

namespace lf {

class ConfigWorld : public SaveWorld {
protected:
    ConfigWorld() { _prefs.emplace(Store()); }
    ~ConfigWorld() override { _prefs.reset(); }

    // Quits and starts a new world on the same store.
    void RestartGame() {
        _prefs.reset();
        Restart();
        _prefs.emplace(Store());
    }

    static ConfigDictionary& Table() { return ConfigValueManager::Instance().ConfigDictionary(); }

    // Targeted values as the attribution service would answer them; keys not listed have none.
    static void Target(std::map<std::string, Json> rows) {
        ConfigHooks::Current().targetedOverride = [rows = std::move(rows)](const std::string& key) {
            auto it = rows.find(key);
            return it == rows.end() ? std::optional<Json>() : std::optional<Json>(it->second);
        };
    }

private:
    std::optional<Prefs> _prefs;
};

}  // namespace lf
