/*
 * Writes the time left until local midnight into a label, once on enable and then on a one-second
 * repeat that OnDisable cancels.
 */
#include "meta/offers/FreeGemTimeView.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Text.h"
#include "foundation/utils/Utility.h"
#include "meta/offers/FreeGemManager.h"
#include "screens/ScreenHelpers.h"

namespace lf {

void FreeGemTimeView::OnEnable() {
    Refresh();
    _refresh.Repeat(1s, 1s, Clock::Scaled, [this] { Refresh(); });
}

void FreeGemTimeView::Refresh() {
    const int64_t seconds = FreeGemManager::Instance().GetTimeRemain();
    // Capped before the cast, since a larger count would not fit in 32 bits.
    SetLabel(timeText, Utility::GetTimeEvent(
                           static_cast<int32_t>(std::min<int64_t>(seconds, std::numeric_limits<int32_t>::max()))));
}

}  // namespace lf
