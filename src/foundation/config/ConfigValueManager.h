#pragma once
// Holds the configuration table of the run. Start-up replaces it with an empty one before anything reads
// configuration, then copies the local "ConfigTable" asset in; remote values are added as they arrive.
#include "foundation/config/ConfigDictionary.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class ConfigValueManager : public MonoSingleton<ConfigValueManager> {
public:
    // Reads before Init see an empty table (and the store).
    lf::ConfigDictionary& ConfigDictionary() { return _dictionary; }
    // A new empty table.
    void Init() { _dictionary = lf::ConfigDictionary(); }

private:
    // The table lives for the whole run, across the game scene's loads.
    void OnStart() override { Owner().KeepAcrossLoads(); }

    lf::ConfigDictionary _dictionary;
};

}  // namespace lf
