/*
 * Answers buyOrRefill on close or destroy, the first answer standing, so OnLivesGiven sets its
 * flag before it closes.
 */
#include "screens/fail/OutOfLifePanel.h"

namespace lf {

void OutOfLifePanel::Close() {
    LifePanel::Close();
    buyOrRefill.TrySetResult(_livesGiven);
}

void OutOfLifePanel::OnDestroy() {
    LifePanel::OnDestroy();
    buyOrRefill.TrySetResult(false);
}

void OutOfLifePanel::OnLivesGiven() {
    _livesGiven = true;
    Close();
}

}  // namespace lf
