/*
 * Asks the gift's manager every half second, and at once when enabled, whether something can be
 * claimed, and shows the dot to match.
 */
#include "screens/daily/DailyRewardNotice.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/daily/DailyRewardManager.h"

namespace lf {
namespace {

constexpr double kRefreshSeconds = 0.5;

}  // namespace

void DailyRewardNotice::Update() {
    if (Time::UnscaledTime() >= _nextRefresh) Refresh();
}

void DailyRewardNotice::Refresh() {
    // Set before the group is tested, so a missing group is not retried every frame.
    _nextRefresh = Time::UnscaledTime() + kRefreshSeconds;
    if (!_group) return;
    const bool waiting = DailyRewardManager::HasInstance() && DailyRewardManager::Instance().CanClaim();
    _group->alpha = waiting ? 1.0f : 0.0f;
    _group->blocksRaycasts = false;
    _group->interactable = false;
}

}  // namespace lf
