/*
 * Looks up its two phrases when enabled and then redraws the time left between them once a second.
 */
#include "screens/daily/TimeCDDailyReward.h"

#include "engine/core/Time.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "foundation/utils/Utility.h"
#include "meta/daily/DailyRewardManager.h"

namespace lf {
namespace {

constexpr double kRefreshSeconds = 1;

}  // namespace

void TimeCDDailyReward::OnEnable() {
    _first = Localization::Current().Lookup("Return in");
    _second = Localization::Current().Lookup("to claim next daily gift!");
    Draw();
}

void TimeCDDailyReward::Update() {
    if (Time::UnscaledTime() >= _nextRefresh) Draw();
}

void TimeCDDailyReward::Draw() {
    // Moved on before the text is tested, so a missing text does not bring a call every frame.
    _nextRefresh = Time::UnscaledTime() + kRefreshSeconds;
    if (!timeText) return;
    // Without a manager the countdown reads as zero seconds.
    const int64_t seconds = DailyRewardManager::HasInstance() ? DailyRewardManager::Instance().GetTimeRemain() : 0;
    // Only the time is coloured; the second phrase starts a new line.
    timeText->SetText(_first + " <color=yellow>" + Utility::GetTimeEvent(static_cast<int32_t>(seconds)) + "</color>\n" +
                      _second);
}

}  // namespace lf
