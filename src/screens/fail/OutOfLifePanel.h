#pragma once
// The life pop-up for a player who has run out, with an answer for its opener: true when lives were refilled or
// one was won, false however else it closes. No screen opens it.
#include "engine/core/CompletionSource.h"
#include "screens/fail/LifePanel.h"

namespace lf {

class OutOfLifePanel : public LifePanel {
public:
    CompletionSource<bool> buyOrRefill;

    CompletionSource<bool>::Awaiter WaitForAction() const { return buyOrRefill.Wait(); }
    void OnCloseButtonClicked() { Close(); }

    // Every close answers: true after lives were given, else false.
    void Close() override;
    void OnDestroy() override;

protected:
    const char* Placement() const override { return "out_of_life_panel"; }
    bool RefillSound() const override { return false; }
    void OnLivesGiven() override;

private:
    bool _livesGiven = false;
};

}  // namespace lf
