#pragma once
// Carries a background's road markings and roadside props toward the squad at the speed of the lane content
// while the run is running, and stops with it. The pattern repeats every `period` metres, so the layer jumps
// back by one period instead of running out.
#include "engine/scene/Component.h"

namespace lf {

class MapScroller : public Component {
public:
    float period = 12;  // metres

    float Offset() const { return _offset; }

private:
    void Update() override;

    static float Speed();

    float _offset = 0;  // metres moved since the last jump back, 0 to period
};

}  // namespace lf
