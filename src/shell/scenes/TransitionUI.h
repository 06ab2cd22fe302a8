#pragma once
// Marks the object that holds a loading screen's canvas; it has no behaviour of its own.
#include "engine/scene/Component.h"

namespace lf {

class TransitionUI : public Component {};

}  // namespace lf
