#pragma once
// The pause pop-up of a run: sound and music rows, going on, and going home, which warns first that the run is
// lost when lives are on.
#include "shell/ui/panels/Panel.h"

namespace lf {

class PausePanel : public Panel {
public:
    static constexpr const char* HomeSource = "inter_pause_lose_home";

    void SetUp() { Show(); }
    void ToHome();
    // Raises the home action of a run given up: an event, no interstitial, a lost run.
    static void SendToHomeEvent();
};

}  // namespace lf
