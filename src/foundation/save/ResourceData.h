#pragma once
// The wallet: a balance of any size per resource type, never below 0. Coins picked up during a run are
// added without saving and written at most once a second (FlushPendingSave); every other change saves at
// once. The endless result screen can hold back part of the endless-coin balance from display while its
// counter shows the coins arriving.
#include <map>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/data/BigInt.h"
#include "foundation/save/ResourceType.h"
#include "foundation/save/SaveData.h"

namespace lf {

class ResourceData : public SaveRecord<ResourceData> {
public:
    std::map<ResourceType, BigInt> resouces;  // stored so spelt
    // The type and the change as asked for, also when the balance was clamped at 0.
    Signal<ResourceType, const BigInt&> onUpdated;

    std::string Key() const override { return "ResourceData"; }
    void Init() override {}
    // Also clears a pending deferred save.
    void Save() override;

    BigInt Get(ResourceType type) const;
    // Stores `total`, or 0 when negative; saves. `source` is not used.
    void Set(ResourceType type, const BigInt& total, std::string_view source = {});
    void Add(ResourceType type, const BigInt& delta, std::string_view source = {});
    // As Add, without saving: the save waits for FlushPendingSave or any other save of the record.
    void AddDeferredSave(ResourceType type, const BigInt& amount);
    void FlushPendingSave();
    bool HasPendingSave() const { return _pendingSave; }

    // EndlessCoinToken while the game is in endless mode, else CoinToken.
    static ResourceType GameplayCoinType();
    // The endless-coin balance less what is held back from display; the balance for other types.
    BigInt GetDisplayValue(ResourceType type) const;
    void DeferCoinDisplay(const BigInt& amount);
    void RevealCoinDisplay(const BigInt& amount);

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("resouces", self.resouces);
    }

private:
    bool _pendingSave = false;
    BigInt _deferredDisplay;
};

}  // namespace lf
