/*
 * Evaluates curves through keyframes. AddKey keeps _keys sorted by time with one key per time and
 * refreshes the smooth tangents. Evaluate folds the time into the key range with Wrap, finds the
 * two keys around it and blends them. Both binary searches and the divisions by time spans rely on
 * that order.
 */
#include "engine/scene/Curve.h"

#include <algorithm>
#include <cmath>

namespace lf {

Curve::Curve(std::initializer_list<Keyframe> keys) {
    // AddKey sorts, so the list may come in any order; of two keys at one time the later in the
    // list wins.
    for (const Keyframe& key : keys) AddKey(key);
}

Curve Curve::Constant(float value) { return Curve{{0, value, 0, 0}}; }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float span = endTime - startTime;
    // Equal times get slope 0 instead of a division by zero; the second key then replaces the
    // first, leaving a constant endValue.
    const float slope = span != 0 ? (endValue - startValue) / span : 0;
    return Curve{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve{{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}};
}

void Curve::AddKey(Keyframe key) {
    auto it = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                               [](const Keyframe& k, float time) { return k.time < time; });
    if (it != _keys.end() && it->time == key.time) {
        *it = key;
    } else {
        _keys.insert(it, key);
    }
    // A new key changes the slope of its smooth neighbours too, so all are recomputed.
    SmoothTangents();
}

void Curve::AddKey(float time, float value) { AddKey(Keyframe{time, value, 0, 0, true}); }

void Curve::SmoothTangents() {
    const size_t count = _keys.size();
    for (size_t i = 0; i < count; ++i) {
        Keyframe& key = _keys[i];
        if (!key.smooth) continue;
        float slope = 0;
        if (i > 0 && i + 1 < count) {
            const Keyframe& before = _keys[i - 1];
            const Keyframe& after = _keys[i + 1];
            // The slope of the line between the neighbours: keys (0,0), (1,5), (4,8) give the
            // middle one 8 / 4 = 2.
            slope = (after.value - before.value) / (after.time - before.time);
        }
        key.inTangent = key.outTangent = slope;
    }
}

float Curve::Wrap(float time) const {
    const float start = StartTime(), end = EndTime(), span = end - start;
    // A zero span would make fmod divide by zero. The end time itself is not wrapped, so a looping
    // curve still yields its last value there.
    if (span <= 0 || (time >= start && time <= end)) return time;
    const WrapMode mode = time < start ? _preWrap : _postWrap;
    switch (mode) {
        case WrapMode::Clamp:
            return std::clamp(time, start, end);
        case WrapMode::Loop: {
            // fmod keeps the sign of its input: with keys over 0..2, time -0.5 gives -0.5, then
            // 1.5.
            float offset = std::fmod(time - start, span);
            if (offset < 0) offset += span;
            return start + offset;
        }
        case WrapMode::PingPong: {
            float offset = std::fmod(time - start, 2 * span);
            if (offset < 0) offset += 2 * span;
            // The second half runs backwards: over 0..2, time 3 maps to 4 - 3 = 1.
            return start + (offset <= span ? offset : 2 * span - offset);
        }
    }
    return time;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (_keys.size() == 1) return _keys.front().value;
    time = Wrap(time);
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The first key strictly later than time. The returns above ensure that it exists and has a
    // predecessor.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time, so they are scaled by span to fit s, which runs from 0
    // to 1.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace lf
