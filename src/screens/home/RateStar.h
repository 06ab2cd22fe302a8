#pragma once
// One star of the rating prompt: lit or not, and its number when tapped.
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace lf {

class RateStar : public Component {
public:
    std::function<void(int32_t)> onSelected;
    int32_t id = 0;

    void SetState(bool isSelected);
    // The star's tap.
    void Select();
};

}  // namespace lf
