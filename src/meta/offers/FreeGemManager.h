#pragma once
// The daily count of free-gem videos: the videos watched today against the day's cap ("FreeGemPerDay"). The
// count starts over at the first day check after local midnight.
#include <cstdint>

#include "engine/core/DelayedCall.h"
#include "engine/core/Signal.h"
#include "foundation/save/VideoDayCounter.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class FreeGemManager : public MonoSingleton<FreeGemManager> {
public:
    // Raised when a new day cleared the count.
    Signal<> OnChangeDay;

    // Binds the record and the cap, checks the day now and then every second.
    void Init(IFreeGemShop* handler, int32_t maxReward);
    // Videos watched in the counted day, without a day check; 0 without a record.
    int32_t CurrentIndex() const { return _handler ? _handler->AmountWatched() : 0; }
    bool IsFull() const { return CurrentIndex() >= _maxReward; }
    void SetMaxReward(int32_t maxReward) { _maxReward = maxReward; }
    int32_t MaxReward() const { return _maxReward; }
    // Counts one watched video, then checks the day.
    void OnWatchedAd();
    // A new local day clears the count.
    void ActiveNewDay();
    // Whole seconds to the next local midnight.
    int64_t GetTimeRemain() const;

protected:
    void OnStart() override;

private:
    IFreeGemShop* _handler = nullptr;
    int32_t _maxReward = 0;
    DelayedCall _dayCheck;
};

}  // namespace lf
