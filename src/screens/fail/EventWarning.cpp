/*
 * Writes the amount and switches between two contents by the quest flag, with questObject shown
 * together with contentQuest.
 */
#include "screens/fail/EventWarning.h"

#include <string>

#include "screens/ScreenHelpers.h"

namespace lf {

void EventWarning::SetData(int amount, bool activeQuest) {
    SetLabel(amountStar, std::to_string(amount));
    SetShown(contentNormal, !activeQuest);
    SetShown(contentQuest, activeQuest);
    SetShown(questObject, activeQuest);
}

}  // namespace lf
