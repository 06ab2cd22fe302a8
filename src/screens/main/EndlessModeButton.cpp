/*
 * Applies the endless-mode unlock rule to the player's present progress, and offers the hint the
 * first time the button is shown. It replaces the base SetData entirely, so the base's level test
 * is not applied.
 */
#include "screens/main/EndlessModeButton.h"

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "foundation/config/Global.h"
#include "screens/main/MainGamePanel.h"
#include "services/analytics/PlayerDataTracker.h"

namespace lf {

bool EndlessModeButton::Unlocked(int32_t level, int32_t playIndex, int32_t day, int32_t levelUnlock,
                                 int32_t playCountUnlock, int32_t dayUnlock, bool enabled) {
    // With an unlock level of 2 and 20 runs, level 3 passes at once, while level 2 passes only
    // from the 20th run; the day and the switch must hold in both cases.
    return (level > levelUnlock || playIndex >= playCountUnlock) && enabled && day >= dayUnlock;
}

EndlessModeButton::EndlessModeButton() {
    levelUnlock = {"EndlessMode_LevelUnlock", "2"};
    playCountUnlock = {"EndlessMode_ReplayCountUnlock", "20"};
    dayUnlock = {"EndlessMode_DayUnlock", "0"};
}

bool EndlessModeButton::IsValidCondition() {
    return Unlocked(Global::CurrentMainLevel(), PlayerDataTracker::PlayIndex(), CurrentDay(), levelUnlock.GetInt(),
                    playCountUnlock.GetInt(), dayUnlock.GetInt(), Global::EndlessModeEnabled());
}

void EndlessModeButton::SetData() {
    const bool shown = IsValidCondition();
    Owner().SetActive(shown);
    if (!shown || Prefs::Store().HasKey(TutorialKey)) return;
    // Stored before the hint is started, so a later call does not start it again.
    Prefs::Store().SetInt(TutorialKey, 1);
    if (mainGamePanel) mainGamePanel->TutorialStartModeEndless();
}

}  // namespace lf
