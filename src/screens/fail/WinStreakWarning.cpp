/*
 * Shows the button that matches the action; for a type other than Replay or Home both are hidden.
 */
#include "screens/fail/WinStreakWarning.h"

#include "screens/ScreenHelpers.h"

namespace lf {

void WinStreakWarning::SetData(ActionType actionType) {
    SetShown(replayButton, actionType == ActionType::Replay);
    SetShown(quitButton, actionType == ActionType::Home);
}

}  // namespace lf
