#pragma once
// Keeps the daily gift's day current (every second, and on resume) and lends the rewarded-video ticket to the
// ad manager: while the player holds an AdFreeToken, a rewarded video is watched by spending one.
#include "engine/core/DelayedCall.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class DailyRewardData;

class DailyGiftRuntime : public MonoSingleton<DailyGiftRuntime> {
public:
    void Init(DailyRewardData* data);
    static bool HasTicket();
    static bool ConsumeTicket();
    void RefreshDay();

protected:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    DailyRewardData* _data = nullptr;
    bool _background = false;
    bool _hooksInstalled = false;
    DelayedCall _dayTick;
};

}  // namespace lf
