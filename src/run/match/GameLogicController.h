#pragma once
// A manager of the game scene that holds no state of its own; it marks the scene's logic root.
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class GameLogicController : public MonoSingleton<GameLogicController> {};

}  // namespace lf
