#pragma once
// Sizes its own object to what the object's content asks for (the preferred or the minimum size reported by
// its layout group or text), along either axis: a list that grows with its rows, a label that hugs its text.
#include "engine/scene/Component.h"

namespace lf {

class ContentSizeFitter : public Component {
public:
    enum class Fit : uint8_t { Unconstrained, MinSize, PreferredSize };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    Fit Along(int axis) const { return axis == 0 ? horizontalFit : verticalFit; }
};

}  // namespace lf
