/*
 * Turns star taps into a rating and hands it to onRated at most once. OnSelected keeps the chosen
 * number and Refuse replaces it, while Close and OnDestroy both go through Report, whose flag lets
 * only the first call answer.
 */
#include "screens/home/ReviewPanel.h"

#include "screens/ScreenHelpers.h"
#include "screens/home/RateStar.h"
#include "shell/ui/states/ObjectStateHandler.h"

namespace lf {

void ReviewPanel::SetUp() {
    for (size_t i = 0; i < starBtns.size(); ++i) {
        if (!starBtns[i]) continue;
        starBtns[i]->onSelected = [this](int32_t id) { OnSelected(id); };
        // Ids start at 1, which leaves 0 for no choice. A tap on the third star gives id 3, and
        // OnSelected then lights indexes 0, 1 and 2.
        starBtns[i]->id = static_cast<int32_t>(i) + 1;
        starBtns[i]->SetState(false);
    }
    if (objectStateHandler) objectStateHandler->SetState(0);
    Show();
}

void ReviewPanel::OnSelected(int32_t id) {
    index = id;
    for (size_t i = 0; i < starBtns.size(); ++i)
        if (starBtns[i]) starBtns[i]->SetState(static_cast<int32_t>(i) < id);
    if (objectStateHandler) objectStateHandler->SetState(1);
    SetShown(handTut, false);
}

void ReviewPanel::Rate() { Close(); }

void ReviewPanel::Refuse() {
    index = Refused;
    Close();
}

void ReviewPanel::Report() {
    if (_reported) return;
    // Set before the callback, so that a close made from inside it does not report again.
    _reported = true;
    if (onRated) onRated(index);
}

void ReviewPanel::Close() {
    Report();
    Panel::Close();
}

// A prompt destroyed without a close (its scene unloaded) still answers its opener.
void ReviewPanel::OnDestroy() {
    Panel::OnDestroy();
    Report();
}

}  // namespace lf
