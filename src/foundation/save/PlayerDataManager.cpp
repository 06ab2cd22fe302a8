/*
 * Owns the player's root record and passes saving and clearing on to it, doing nothing while there
 * is none.
 */
#include "foundation/save/PlayerDataManager.h"

namespace lf {

void PlayerDataManager::OnStart() {
    MonoSingleton::OnStart();
    Owner().KeepAcrossLoads();
}

void PlayerDataManager::Init(std::unique_ptr<SaveData> data) {
    saveData = std::move(data);
    // The record must not be null. It is already in place here, so IsReady() answers true while
    // its Init() runs.
    saveData->Init();
}

void PlayerDataManager::Save() {
    if (saveData) saveData->Save();
}

void PlayerDataManager::ClearSave() {
    if (saveData) saveData->ClearSave();
}

}  // namespace lf
