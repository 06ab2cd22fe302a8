#pragma once
// Clips the drawing of everything below its object to its rectangle, and keeps the pointer from reaching what
// lies outside it (a scroll view's viewport).
#include "engine/scene/Component.h"

namespace lf {

class RectMask : public Component {};

}  // namespace lf
