#pragma once
// What start-up asks of the game once the services are up: the rewards left unclaimed from an earlier run,
// and the home screen's slide buttons that it keeps.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace lf {

class SceneObject;

class GameEventHandler {
public:
    // Grants the start-game rewards and completes at once.
    Task<> Init();
    // The home screen's slide buttons, stored when it is set up.
    static void SetFunctionsButton(std::vector<Ref<SceneObject>> buttons);
    static const std::vector<Ref<SceneObject>>& FunctionButtons();
    // Locks the home screen while its hand-outs run, and unlocks it in every case.
    Task<> OnHomeShown();

private:
    Task<> ClaimHome() { co_return; }
    Task<> ShowPanel() { co_return; }
};

}  // namespace lf
