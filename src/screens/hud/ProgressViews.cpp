/*
 * Fills small labels from the current level and the endless distances. The level and best-score
 * labels are written on enable or on request, while the current score also follows the
 * controller's change signal between enable and disable. Without a controller, the best score
 * reads 0.
 */
#include "screens/hud/ProgressViews.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "foundation/config/Global.h"
#include "run/flow/MainController.h"
#include "screens/ScreenHelpers.h"

namespace lf {
namespace {

std::string WithTrophy(int32_t meters) { return "<sprite=3> " + std::to_string(meters); }

}  // namespace

void CurrentLevelView::OnEnable() {
    // A label bound by the layout wins; the search among the children is only the fallback.
    if (!_text) _text = Ref<Text>(Owner().GetInChildren<Text>(true));
    // Level 4 with an offset of 1 reads 5 after the translated word.
    SetLabel(_text,
             Localization::Current().Lookup("Level") + " " + std::to_string(Global::CurrentMainLevel() + offset));
}

void EndlessBestScoreView::Refresh() {
    const MainController* controller = MainController::Current();
    SetLabel(_text, WithTrophy(controller ? controller->EndlessBestScoreMeters() : 0));
}

void EndlessCurrentScoreView::OnEnable() {
    // No real distance is -1, so the first score after enabling is written even if it equals the
    // last one shown.
    _shownScore = -1;
    if (MainController* controller = MainController::Current()) {
        controller->EndlessScoreChanged.Connect(this, &EndlessCurrentScoreView::OnScoreChanged);
        if (controller->IsEndlessMode()) OnScoreChanged(controller->EndlessScoreMeters());
    }
}

void EndlessCurrentScoreView::OnDisable() {
    if (MainController* controller = MainController::Current())
        controller->EndlessScoreChanged.Disconnect(this, &EndlessCurrentScoreView::OnScoreChanged);
}

void EndlessCurrentScoreView::Refresh() {
    if (const MainController* controller = MainController::Current(); controller && controller->IsEndlessMode())
        OnScoreChanged(controller->EndlessScoreMeters());
}

void EndlessCurrentScoreView::OnScoreChanged(int32_t score) {
    if (score == _shownScore) return;
    _shownScore = score;
    const MainController* controller = MainController::Current();
    // The trophy needs a strictly greater distance: with 300 as the best before the run, 300 is
    // plain and 301 has it.
    const bool best = controller && score > controller->EndlessBestScoreBeforeRun();
    SetLabel(_text, best ? WithTrophy(score) : std::to_string(score));
}

void LevelProgressView::SetText(const std::string& content) { SetLabel(progressText, content); }

}  // namespace lf
