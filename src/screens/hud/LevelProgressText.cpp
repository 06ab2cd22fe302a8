/*
 * Refreshes the label and fill from a timer, and takes the end of the level from a boss manager
 * callback. Init must run before each run: it rebinds the callback and resets the timer and the
 * end flag. Once that flag is set, Update stops, so the final 100 % is not overwritten.
 */
#include "screens/hud/LevelProgressText.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "level/bosses/BossManager.h"
#include "run/flow/MainController.h"
#include "screens/ScreenHelpers.h"

namespace lf {
namespace {

std::string Metres() {
    const MainController* controller = MainController::Current();
    return std::to_string(controller ? controller->EndlessScoreMeters() : 0) + "m";
}

}  // namespace

// The callback holds its own copy of the pointer, so the shared value is cleared before this side
// lets go of it.
void LevelProgressText::StopFollowing() {
    if (_following) *_following = false;
    _following.reset();
}

void LevelProgressText::Init() {
    StopFollowing();
    const bool endless = MainController::InEndlessMode();
    if (!endless) {
        _following = std::make_shared<bool>(true);
        // The callback can outlive this component or this run, so it checks both the flag and the
        // reference before acting.
        BossManager::Instance().OnLevelEnd = [following = _following, self = Ref<LevelProgressText>(this)] {
            if (*following && self) self->OnWinGame();
        };
    }
    _endgame = false;
    _time = 0;
    if (endless) {
        SetLabel(progressText, "0m");
        if (fill) fill->fillAmount = 0;
    } else {
        SetProgress(0);
    }
}

void LevelProgressText::Update() {
    if (_endgame) return;
    _time += Time::DeltaTime();
    if (_time <= RefreshSeconds) return;
    _time = 0;
    if (MainController::InEndlessMode())
        SetLabel(progressText, Metres());
    else if (_following && BossManager::HasInstance())
        SetProgress(BossManager::Instance().GetLevelProgress());
}

void LevelProgressText::SetProgress(int32_t percent) {
    SetLabel(progressText, std::to_string(percent) + PS);
    // The fill runs from 0 to 1: 45 percent becomes 0.45.
    if (fill) fill->fillAmount = static_cast<float>(percent) / 100.0f;
}

void LevelProgressText::OnWinGame() {
    _endgame = true;
    SetProgress(100);
}

}  // namespace lf
