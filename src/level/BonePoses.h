#pragma once
// The local poses of a figure's bones as its template left them, so that a pooled enemy or boss can be put
// back after an animation or a fall has bent it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lf {

class Transform;

class BonePoses {
public:
    // Every transform below `root`, depth first, and `root` itself first when asked.
    void Capture(Transform& root, bool includeRoot = false);
    // Puts back every captured bone that still exists, writing only those that moved.
    void Restore() const;
    bool Empty() const { return _poses.empty(); }

private:
    struct Pose {
        Ref<Transform> bone;
        Vec3 localPosition{0.0f};
        Quat localRotation{1, 0, 0, 0};
        Vec3 localScale{1.0f};
    };
    void CaptureBelow(Transform& transform);

    std::vector<Pose> _poses;
};

}  // namespace lf
