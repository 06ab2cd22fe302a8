#pragma once
// Mode and level flow: level mode or endless mode, starting a level behind the loading screen, replaying,
// going home by reloading the game scene, and the endless run's distance records.
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class MainController : public MonoSingleton<MainController> {
public:
    // The one switch between level mode and endless mode; read at the moment a behaviour acts.
    bool IsEndlessMode() const { return _isEndlessMode; }
    // True when a main controller exists and is in endless mode.
    static bool InEndlessMode() {
        const MainController* current = Current();
        return current && current->IsEndlessMode();
    }

private:
    bool _isEndlessMode = false;
};

}  // namespace lf
