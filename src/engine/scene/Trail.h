#pragma once
// The ribbon left behind a moving object (a tracer behind a shot): points recorded as the object moves, each
// fading out `time` seconds after it was laid, and a ribbon of them with widths and colours. It records after
// the late updates while it is enabled on an active object and emitting, and hands the ribbon to the
// TrailRenderer on the same object, which draws it.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Curve.h"

namespace lf {

struct TrailMark {
    Vec3 position{0};  // world space
    float age = 0;     // seconds since it was laid
};

// One vertex pair of the ribbon: its centre, full width and colour. The drawing faces it to the camera.
struct TrailVertex {
    Vec3 position{0};
    float width = 0;
    Color color;
};

class Trail : public Component {
public:
    Trail() = default;
    explicit Trail(int maxPoints);

    // Seconds a point lives.
    float LifeTime() const { return _time; }
    void SetLifeTime(float seconds) { _time = seconds; }
    // A new point is laid once the object has moved this far from the last one.
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float metres) { _minVertexDistance = metres; }
    // Width from the head (0) to the tail (1) of the trail, times the multiplier.
    const Curve& WidthCurve() const { return _widthCurve; }
    void SetWidthCurve(Curve curve) { _widthCurve = std::move(curve); }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float width) { _widthMultiplier = width; }
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }
    bool Emitting() const { return _emitting; }
    // While not emitting no points are laid; those laid still age out.
    void SetEmitting(bool emitting);
    Clock UpdateClock() const { return _clock; }
    void SetUpdateClock(Clock clock) { _clock = clock; }

    void Clear();

    // Oldest first; the last point follows the object.
    std::span<const TrailMark> Points() const { return _points; }
    // The ribbon as the last step left it, oldest first.
    std::span<const TrailVertex> Ribbon() const { return _ribbon; }

    // Ages the points by `deltaTime` seconds and records where the object is now.
    void Step(float deltaTime);

private:
    friend class MotionSystem;

    void OnEnable() override;
    void OnDisable() override;
    void BuildRibbon();
    void Publish();

    std::vector<TrailMark> _points;
    std::vector<TrailVertex> _ribbon;
    size_t _maxPoints = 64;
    float _time = 0.5f;
    float _minVertexDistance = 0.1f;
    Curve _widthCurve;
    float _widthMultiplier = 0.1f;
    Color _startColor, _endColor{1, 1, 1, 0};
    bool _emitting = true;
    bool _headLaid = false;  // the last point stays where it is
    Clock _clock = Clock::Scaled;
    int32_t _motionSlot = -1;
};

}  // namespace lf
