#pragma once
// The daily count of bonus-coin videos, the offer of the level-fail screen: the videos watched today against
// the day's cap ("BonusCoinPerDay"; a negative cap means no cap). The count starts over at local midnight.
#include <cstdint>

#include "engine/core/DelayedCall.h"
#include "engine/core/Signal.h"
#include "foundation/save/VideoDayCounter.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class BonusCoinManager : public MonoSingleton<BonusCoinManager> {
public:
    Signal<> OnChanged;

    // Binds the record and the cap, checks the day now and then every second.
    void Init(IBonusCoinData* handler, int32_t maxReward);
    // Videos watched today; 0 without a record.
    int32_t CurrentIndex();
    // Without a record the offer is closed; with a negative cap it never fills.
    bool IsFull();
    void SetMaxReward(int32_t maxReward);
    void OnWatchedAd();
    // A new local day clears the count.
    void ActiveNewDay();
    // Whole seconds to the next local midnight.
    int64_t GetTimeRemain() const;

    int32_t MaxReward() const { return _maxReward; }

protected:
    void OnStart() override;

private:
    IBonusCoinData* _handler = nullptr;
    int32_t _maxReward = 0;
    DelayedCall _dayCheck;
};

}  // namespace lf
