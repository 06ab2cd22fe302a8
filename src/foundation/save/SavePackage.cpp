/*
 * Loads the player's records through a save handler that Init installs over the key-value store.
 * The unique_ptr members own the records, while a list of plain pointers in load order drives the
 * start hooks, saving and clearing. The daily quests join that list on first demand.
 */
#include "foundation/save/SavePackage.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/PlayerPrefSaveService.h"
#include "foundation/save/SaveHooks.h"
#include "foundation/save/SaveUtility.h"

namespace lf {

SavePackage::SavePackage() : SavePackage(Prefs::Store()) {}

SavePackage& SavePackage::Default() {
    auto* package = dynamic_cast<SavePackage*>(PlayerDataManager::Instance().saveData.get());
    if (!package) throw std::logic_error("The player's records are not loaded.");
    return *package;
}

template <typename T>
std::unique_ptr<T> SavePackage::Load() {
    const std::string key = T().Key();
    std::unique_ptr<T> record;
    try {
        record = SaveUtility::LoadFile<T>(key);
    } catch (const std::exception& error) {
        // record is still null after a failed read, so the first-run path below takes over.
        const std::string asideKey = SaveUtility::Handler().SetAsideDamaged(key);
        Log::Error("The stored {} cannot be read ({}); kept as {}, starting it afresh", key, error.what(), asideKey);
    }
    if (!record) {
        record = std::make_unique<T>();
        record->Init();
    }
    _records.push_back(record.get());
    return record;
}

void SavePackage::Init() {
    // Must come first: Load reads through this handler, and some first-run Init calls, such as
    // that of TrackingData, already save through it.
    SaveUtility::SetHandler(std::make_unique<PlayerPrefSaveService>(_store));
    _records.clear();
    userData = Load<UserData>();
    playData = Load<PlayData>();
    trackingData = Load<TrackingData>();
    resourceData = Load<ResourceData>();
    propertyData = Load<PropertyData>();
    progressData = Load<ProgressData>();
    resourceInfData = Load<ResourceInfData>();
    resourceUnclaimData = Load<ResourceUnclaimData>();
    upgradeData = Load<UpgradeData>();
    freeGemData = Load<FreeGemShopData>();
    bonusCoinData = Load<BonusCoinData>();
    buffData = Load<BuffData>();
    if (const auto& handOver = SaveHooks::Current().onBuffDataLoaded) handOver(*buffData);
    dailyRewardData = Load<DailyRewardData>();
    // The hooks wait for the loads above, so no OnStart here runs while a record is still to be
    // loaded.
    for (SaveData* record : _records) record->OnStart();
    Save();
}

void SavePackage::Save() {
    const auto& questsUnlocked = SaveHooks::Current().areDailyQuestsUnlocked;
    const bool saveQuests = questsUnlocked && questsUnlocked();
    for (SaveData* record : _records)
        if (record != dailyQuestData.get() || saveQuests) record->Save();
}

void SavePackage::ClearSave() {
    for (SaveData* record : _records) record->ClearSave();
}

DailyQuestData& SavePackage::EnsureDailyQuestData() {
    if (!dailyQuestData) {
        dailyQuestData = Load<DailyQuestData>();
        // Init's round of hooks did not include this record, so it gets its own call.
        dailyQuestData->OnStart();
    }
    return *dailyQuestData;
}

}  // namespace lf
