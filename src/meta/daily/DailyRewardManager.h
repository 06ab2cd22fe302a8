#pragma once
// The daily gift's answers for the screens: whether anything can be claimed today, the countdown to the next
// local midnight, and the day check that counts a new day. Off unless the configuration turns it on.
#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Signal.h"
#include "foundation/save/DailyRewardData.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class DailyRewardManager : public MonoSingleton<DailyRewardManager> {
public:
    static constexpr std::array<int32_t, 4> DayCheckin = DailyRewardData::Milestones;

    Signal<> OnDayChange;

    void Init(DailyRewardData* dailyRewardHandler, std::function<bool()> enabledProvider);
    bool Enabled() const { return !_enabledProvider || _enabledProvider(); }
    DailyRewardData* Record() const { return _record; }

    // Today's reward unclaimed, or a milestone open.
    bool CanClaim();
    bool CanClaimCheckin();
    // Whole seconds to the next local midnight; 0 while off.
    int64_t GetTimeRemain();
    // Counts a new local day when there is one.
    void InitNewDay();

    void StartEvent();
    void ClaimReward();
    void OnClaimCheckin(int32_t index);
    int32_t GetCurrentIndex();
    int32_t GetClaimCheckin(int32_t index) const;
    bool Claimed() const { return _record && _record->Claimed(); }
    void ResetCurrentDay();
    void IncCurrentDay();
    void SetClaim();
    void NextDay();

protected:
    void OnStart() override;

private:
    DailyRewardData* _record = nullptr;
    std::function<bool()> _enabledProvider;
};

}  // namespace lf
