/*
 * Lights the stars up to the chosen one and hands the result to onRated. Rate and Refuse both end
 * in Close, which reports before the base class closes the panel.
 */
#include "screens/dialogs/ReviewPanel.h"

#include "screens/ScreenHelpers.h"
#include "shell/ui/states/ObjectStateHandler.h"
#include "shell/ui/states/StateHandler.h"

namespace lf {

void RateStar::SetLit(bool lit) {
    if (StateHandler* state = Owner().Get<StateHandler>()) state->SetState(lit ? 1 : 0);
}

void ReviewPanel::SetUp() {
    for (size_t i = 0; i < starBtns.size(); ++i) {
        starBtns[i]->onSelected = [this](int id) { OnSelected(id); };
        // Stars count from 1, which leaves 0 free to mean that none was chosen.
        starBtns[i]->id = static_cast<int>(i) + 1;
        starBtns[i]->SetLit(false);
    }
    if (objectStateHandler) objectStateHandler->SetState(0);
    Show();
}

void ReviewPanel::OnSelected(int id) {
    index = id;
    // Choosing star 3 lights positions 0, 1 and 2 and darkens the rest.
    for (size_t i = 0; i < starBtns.size(); ++i) starBtns[i]->SetLit(static_cast<int>(i) < id);
    if (objectStateHandler) objectStateHandler->SetState(1);
    SetShown(handTut, false);
}

void ReviewPanel::Report() {
    if (_reported) return;
    // Set before the callback, so a callback that closes the panel again cannot report twice.
    _reported = true;
    if (onRated) onRated(index);
}

void ReviewPanel::Close() {
    Report();
    Panel::Close();
}

}  // namespace lf
