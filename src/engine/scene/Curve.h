#pragma once
// A value over time given by keyframes with tangents, evaluated as cubic Hermite segments: the curves that
// animation clips, particle sizes and trail widths follow. Outside its keys a curve clamps, loops or
// ping-pongs.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace lf {

enum class WrapMode : uint8_t { Clamp, Loop, PingPong };

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key; an infinite one holds the previous value (a step)
    float outTangent = 0;  // slope leaving the key
    bool smooth = false;   // tangents computed from the neighbours whenever keys change
};

class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    // Keeps the keys in time order; a key at the time of another replaces it.
    void AddKey(Keyframe key);
    // A key with smooth tangents (flat at the ends of the curve).
    void AddKey(float time, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    float StartTime() const { return _keys.empty() ? 0 : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    WrapMode PreWrap() const { return _preWrap; }
    void SetPreWrap(WrapMode mode) { _preWrap = mode; }
    WrapMode PostWrap() const { return _postWrap; }
    void SetPostWrap(WrapMode mode) { _postWrap = mode; }

private:
    void SmoothTangents();
    float Wrap(float time) const;

    std::vector<Keyframe> _keys;
    WrapMode _preWrap = WrapMode::Clamp;
    WrapMode _postWrap = WrapMode::Clamp;
};

}  // namespace lf
