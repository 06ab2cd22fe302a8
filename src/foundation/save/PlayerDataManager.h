#pragma once
// Holds the root record of the player's data (the save package) for the whole application.
#include <memory>

#include "foundation/save/SaveData.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class PlayerDataManager : public MonoSingleton<PlayerDataManager> {
public:
    std::unique_ptr<SaveData> saveData;

    // Keeps the record and runs its Init() (for the package: loads every record).
    void Init(std::unique_ptr<SaveData> data);
    bool IsReady() const { return saveData != nullptr; }
    void Save();
    void ClearSave();

protected:
    void OnStart() override;
};

}  // namespace lf
