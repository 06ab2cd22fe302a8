#pragma once
// The root of the player's records: loads them all at start-up (making those that are missing with their
// first-run defaults), gives each its start-up hook, saves them all, and is from then on the one way to them.
// A record whose stored text cannot be read is kept aside under its key + ".damaged" and starts afresh, so
// one bad record never stops a start.
#include <memory>
#include <vector>

#include "foundation/save/BuffData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/DailyRewardData.h"
#include "foundation/save/PlayData.h"
#include "foundation/save/ProgressData.h"
#include "foundation/save/PropertyData.h"
#include "foundation/save/ResourceData.h"
#include "foundation/save/ResourceInfData.h"
#include "foundation/save/ResourceUnclaimData.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/TrackingData.h"
#include "foundation/save/UpgradeData.h"
#include "foundation/save/UserData.h"
#include "foundation/save/VideoDayCounter.h"

namespace lf {

class KeyValueStore;

class SavePackage : public SaveData {
public:
    std::unique_ptr<UserData> userData;
    std::unique_ptr<PlayData> playData;
    std::unique_ptr<TrackingData> trackingData;
    std::unique_ptr<ResourceData> resourceData;
    std::unique_ptr<PropertyData> propertyData;
    std::unique_ptr<ProgressData> progressData;
    std::unique_ptr<ResourceInfData> resourceInfData;
    std::unique_ptr<ResourceUnclaimData> resourceUnclaimData;
    std::unique_ptr<UpgradeData> upgradeData;
    std::unique_ptr<FreeGemShopData> freeGemData;
    std::unique_ptr<BonusCoinData> bonusCoinData;
    std::unique_ptr<DailyRewardData> dailyRewardData;
    std::unique_ptr<DailyQuestData> dailyQuestData;  // null until EnsureDailyQuestData
    std::unique_ptr<BuffData> buffData;

    // The records live in the world's key-value store, or in `store`, which must outlive the package.
    SavePackage();
    explicit SavePackage(KeyValueStore& store) : _store(store) {}

    // The package held by PlayerDataManager; throws std::logic_error while there is none.
    static SavePackage& Default();

    // Never stored itself.
    std::string Key() const override { return {}; }
    // Installs the enciphered store as the save handler and loads every record but the daily quests.
    void Init() override;
    // Every record in load order; the daily quests only while they are unlocked.
    void Save() override;
    // Deletes every loaded record's stored text.
    void ClearSave() override;
    // Loaded (or made) on the first call, then the same record.
    DailyQuestData& EnsureDailyQuestData();

    // The records in load order.
    const std::vector<SaveData*>& Records() const { return _records; }

    Json ToJson() const override { return Json::MakeObject(); }
    void ReadJson(const Json&) override {}

private:
    template <typename T>
    std::unique_ptr<T> Load();

    KeyValueStore& _store;
    std::vector<SaveData*> _records;
};

}  // namespace lf
