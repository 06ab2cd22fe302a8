#pragma once
// A piece of animation declared in code: curves over the local placement, active state and published
// properties (see AnimationBindings) of an object and of its descendants found by path, a pose for figures
// that the shaders pose, and events at points of its length. Animators and rig animations play clips; one clip
// may serve any number of objects.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Curve.h"

namespace lf {

enum class ClipTarget : uint8_t { LocalPosition, LocalEulerAngles, LocalScale, Active, Float };

// One curve of a clip. `path` finds the object below the animated one ('/' between names, empty for itself);
// `axis` picks x, y or z.
struct ClipCurve {
    std::string path;
    ClipTarget target = ClipTarget::LocalPosition;
    std::string property;
    uint8_t axis = 0;
    Curve curve;
};

// A call at a point of the clip, given as a fraction of its length: to the named handler published on the
// animated object's components (by animators), or to the listeners of a rig animation.
struct AnimationEvent {
    float normalizedTime = 0;
    std::string function;
    std::string argument;
};

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float lengthSeconds, bool loop = false)
        : _name(std::move(name)), _length(lengthSeconds), _loop(loop) {}

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    void SetLength(float seconds) { _length = seconds; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    AnimationClip& LocalPosition(std::string path, int axis, Curve curve);
    AnimationClip& LocalPosition(std::string path, Curve x, Curve y, Curve z);
    AnimationClip& LocalEulerAngles(std::string path, int axis, Curve degrees);
    AnimationClip& LocalScale(std::string path, int axis, Curve curve);
    AnimationClip& LocalScale(std::string path, Curve x, Curve y, Curve z);
    AnimationClip& UniformScale(std::string path, Curve curve);
    // Active while the curve is at 0.5 or above.
    AnimationClip& Active(std::string path, Curve curve);
    AnimationClip& Float(std::string path, std::string property, Curve curve);
    AnimationClip& Event(float normalizedTime, std::string function, std::string argument = {});
    // The figure clip that a drawn figure plays while this clip plays, and how many of its cycles fit in the
    // clip's length. Clip ids belong to the drawing code; the engine only passes them on.
    AnimationClip& Pose(int figureClip, float cycles = 1);

    const std::vector<ClipCurve>& Curves() const { return _curves; }
    const std::vector<AnimationEvent>& Events() const { return _events; }
    bool HasPose() const { return _poseClip >= 0; }
    int PoseClip() const { return _poseClip; }
    float PoseCycles() const { return _poseCycles; }

private:
    AnimationClip& Add(std::string path, ClipTarget target, std::string property, int axis, Curve curve);

    std::string _name;
    float _length = 1;
    bool _loop = false;
    std::vector<ClipCurve> _curves;
    std::vector<AnimationEvent> _events;
    int _poseClip = -1;
    float _poseCycles = 1;
};

}  // namespace lf
