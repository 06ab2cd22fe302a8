#pragma once
// A widget that shows one of several numbered looks (a day cell's done, today and future looks; a toggle's off
// and on). States are indices from 0; a handler starts with none, so its first SetState always applies.
#include "engine/scene/Component.h"

namespace lf {

class StateHandler : public Component {
public:
    static constexpr int NoState = -1;

    // Handlers of one group pass states to each other.
    int group = 0;

    int CurrentState() const { return _currentState; }
    // Changes the number only, not the look.
    void SetCurrentState(int state) { _currentState = state; }

    // Shows `status`; a repeat of the current state does nothing.
    virtual void SetState(int status) = 0;

protected:
    int _currentState = NoState;
};

}  // namespace lf
