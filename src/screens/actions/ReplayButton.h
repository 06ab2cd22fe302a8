#pragma once
// The in-run replay button: raises the replay action of a run being left, with an interstitial first.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Button;

class ReplayButton : public Component {
public:
    static constexpr const char* Source = "inter_replay_ingame";

    Ref<Button> button;

    static void Replay();

private:
    void OnEnable() override;
};

}  // namespace lf
