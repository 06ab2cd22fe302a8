/*
 * Lights the star through its state handler and passes its id to onSelected when tapped.
 */
#include "screens/home/RateStar.h"

#include "shell/ui/states/StateHandler.h"

namespace lf {

void RateStar::SetState(bool isSelected) {
    if (auto* state = Get<StateHandler>()) state->SetState(isSelected ? 1 : 0);
}

void RateStar::Select() {
    if (onSelected) onSelected(id);
}

}  // namespace lf
