/*
 * Reads the time left on both buffs once a second and writes it as a countdown, hiding the icon of
 * a buff that has run out. Show leaves the widgets alone while the whole second is unchanged. The
 * repeating call captures `this`, so OnDisable cancels what OnEnable started.
 */
#include "screens/rewards/RewardBuffView.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "meta/buffs/BuffManager.h"
#include "screens/ScreenHelpers.h"

namespace lf {
namespace {

constexpr Seconds kRefreshInterval{1.0};

// Whole seconds, rounded up and never below 0.
int64_t WholeSeconds(float seconds) {
    // Written as a negation so that NaN gives 0 too.
    if (!(seconds > 0)) return 0;
    // With 0.2 s left this still gives 1, so the icon stays until the time is really up.
    return static_cast<int64_t>(std::ceil(static_cast<double>(seconds)));
}

std::string TwoDigits(int64_t value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

}  // namespace

// 125 gives "02:05" and 6000 gives "100:00".
std::string RewardBuffView::FormatCountdown(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

void RewardBuffView::OnEnable() {
    // No real count is -1, so the first refresh draws even when the time left is 0.
    _lastRevenue = _lastDamage = -1;
    Refresh();
    _refresh.Repeat(kRefreshInterval, kRefreshInterval, Clock::Realtime, [this] { Refresh(); });
}

void RewardBuffView::OnDisable() { _refresh.Cancel(); }

void RewardBuffView::Refresh() {
    const BuffManager* buffs = BuffManager::Current();
    Show(WholeSeconds(buffs ? buffs->RevenueSeconds() : 0), _lastRevenue, revenueIcon, revenueCountdown);
    Show(WholeSeconds(buffs ? buffs->DamageSeconds() : 0), _lastDamage, dpsIcon, dpsCountdown);
}

void RewardBuffView::Show(int64_t seconds, int64_t& last, const Ref<SceneObject>& icon, const Ref<Text>& text) {
    if (seconds == last) return;
    last = seconds;
    SetShown(icon, seconds > 0);
    SetLabel(text, FormatCountdown(seconds));
}

}  // namespace lf
