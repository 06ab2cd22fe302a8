#pragma once
// The places that clips write under one animated object. Clips that write the same place share its slot, so
// that two clips can be blended in a transition and layers laid over each other: each pass samples clips
// with weights into the slots and then applies them. Animators and rig animations both keep one.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/AnimationBindings.h"
#include "engine/scene/AnimationClip.h"

namespace lf {

class Transform;

class AnimationTargets {
public:
    // Slot of each curve of one clip, -1 where the curve's target was not found.
    using ClipBinding = std::vector<int32_t>;

    // Forgets every slot; later bindings resolve under `root`.
    void Reset(Transform& root);
    ClipBinding Bind(const AnimationClip& clip);
    size_t SlotCount() const { return _slots.size(); }

    void BeginPass();
    // Adds the clip's values at `time` seconds with `weight`.
    void Sample(const AnimationClip& clip, const ClipBinding& binding, float time, float weight);
    // Puts every bound place back to the value it had when it was bound.
    void RestoreRest();
    // Writes what was sampled since BeginPass: each slot moves from its current value toward the weighted
    // samples, by `weight` times their total weight (at most 1).
    void Apply(float weight);

private:
    struct Slot {
        ClipTarget target = ClipTarget::LocalPosition;
        uint8_t axis = 0;
        std::string path, property;
        Ref<Transform> transform;
        AnimationBindings::BoundFloat floatProperty;
        float sum = 0, weight = 0;
        float rest = 0;
    };

    static float Read(const Slot& slot);
    static void Write(Slot& slot, float value, float weight);

    Ref<Transform> _root;
    std::vector<Slot> _slots;
    std::vector<int32_t> _touched;
};

}  // namespace lf
