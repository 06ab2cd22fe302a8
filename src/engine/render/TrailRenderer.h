#pragma once
// A ribbon behind a moving object: the points it passed, newest last, in world space. Whoever moves the object
// appends and ages the points; this draws them.
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Component.h"

#include <vector>

namespace lf {

class TrailRenderer : public Component {
public:
    std::vector<TrailPoint> points;
    BlendMode blend = BlendMode::Additive;
    bool emitting = true;

    void Clear() { points.clear(); }

private:
    friend class RegisteredList<TrailRenderer>;

    void OnEnable() override;
    void OnDisable() override;

    int32_t registryIndex = -1;
};

}  // namespace lf
