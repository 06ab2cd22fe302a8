/*
 * Records local poses in one flat list by walking the hierarchy, and writes them back through
 * Refs, so bones destroyed since are passed over. Local values keep the record independent of
 * where the figure stands.
 */
#include "level/BonePoses.h"

#include "engine/scene/Transform.h"

namespace lf {

// A new capture replaces the old one.
void BonePoses::Capture(Transform& root, bool includeRoot) {
    _poses.clear();
    if (includeRoot)
        _poses.push_back({Ref<Transform>(root), root.LocalPosition(), root.LocalRotation(), root.LocalScale()});
    CaptureBelow(root);
}

void BonePoses::CaptureBelow(Transform& transform) {
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        Transform& child = transform.Child(i);
        _poses.push_back({Ref<Transform>(child), child.LocalPosition(), child.LocalRotation(), child.LocalScale()});
        CaptureBelow(child);
    }
}

void BonePoses::Restore() const {
    for (const Pose& pose : _poses) {
        Transform* bone = pose.bone.Get();
        if (!bone) continue;
        // One differing part is enough to write all three; an untouched bone gets no write.
        if (bone->LocalPosition() != pose.localPosition || bone->LocalRotation() != pose.localRotation ||
            bone->LocalScale() != pose.localScale)
            bone->SetLocalPose(pose.localPosition, pose.localRotation, pose.localScale);
    }
}

}  // namespace lf
