#pragma once
// The notice shown once before the first interstitial ad. It owes its opener an answer: false however it is
// closed, so that a leave or a replay waiting on it always goes on.
#include "engine/core/CompletionSource.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class AdWarningPanel : public Panel {
public:
    CompletionSource<bool> action;

    void Setup() { Show(); }
    void OnCloseButtonClicked() { Close(); }
    CompletionSource<bool>::Awaiter WaitForAction() const { return action.Wait(); }

    void Close() override {
        Panel::Close();
        action.TrySetResult(false);
    }
    void OnDestroy() override {
        Panel::OnDestroy();
        action.TrySetResult(false);
    }
};

}  // namespace lf
