#pragma once
// Overrides the sizes that an object reports to the layout of its parent; a negative value keeps what the
// object's other components report. With ignoreLayout the parent's layout group leaves the object alone.
#include "engine/ui/ILayoutElement.h"

namespace lf {

class LayoutElement : public Component, public ILayoutElement {
public:
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    bool ignoreLayout = false;

    LayoutSizes SizesAlong(RectTransform::Axis axis) override;
};

}  // namespace lf
