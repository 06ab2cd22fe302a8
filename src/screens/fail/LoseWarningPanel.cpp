/*
 * Shows a warning with the quit or the replay button, picked by the action type, and runs the
 * opener's step before closing.
 */
#include "screens/fail/LoseWarningPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace lf {

void LoseWarningPanel::SetUp(ActionType actionType) {
    if (quitButton) quitButton->SetActive(actionType == ActionType::Home);
    if (replayButton) replayButton->SetActive(actionType == ActionType::Replay);
    _currentEvent.clear();
    if (!eventFailRect.empty()) _currentEvent.push_back(eventFailRect.front());
    _currentIndex = _maxIndex = 0;
    // Every page is moved away first and then the first one is brought back, each keeping its own
    // y. With three pages the x values end as 0, 1000 and 1000.
    for (const Ref<RectTransform>& page : eventFailRect)
        if (page) page->SetAnchoredPosition({PageAwayX, page->AnchoredPosition().y});
    if (!eventFailRect.empty() && eventFailRect.front())
        eventFailRect.front()->SetAnchoredPosition({0, eventFailRect.front()->AnchoredPosition().y});
    SetButton(true);
    Show();
}

void LoseWarningPanel::SetButton(bool active) {
    for (const Ref<Button>& button : buttons)
        if (button) button->SetInteractable(active);
}

void LoseWarningPanel::OnContinueButtonClicked() {
    // The step can cost a life, as the one from GameOverPanel does, so a second tap during the
    // close must not run it again.
    if (IsClosing()) return;
    if (actionContinue) actionContinue();
    Close();
}

}  // namespace lf
