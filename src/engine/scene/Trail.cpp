#include "engine/scene/Trail.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/TrailRenderer.h"
#include "engine/scene/MotionSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace lf {

Trail::Trail(int maxPoints) : _maxPoints(static_cast<size_t>(std::max(2, maxPoints))) {
    _points.reserve(_maxPoints);
    _ribbon.reserve(_maxPoints);
}

void Trail::OnEnable() {
    _points.reserve(_maxPoints);
    _ribbon.reserve(_maxPoints);
    // Switched on again somewhere else (a pooled shot fired anew), the ribbon must not reach back to where the
    // object was switched off.
    Clear();
    MotionSystem::Current().Trails().Add(*this, _motionSlot);
}

void Trail::OnDisable() { MotionSystem::Current().Trails().Remove(_motionSlot); }

void Trail::SetEmitting(bool emitting) {
    // The point that followed the object stays where it was when emitting stopped.
    if (_emitting && !emitting && !_points.empty()) _points.back().age = 0;
    _emitting = emitting;
}

void Trail::Clear() {
    _headLaid = false;
    _points.clear();
    _ribbon.clear();
    Publish();
}

void Trail::Publish() {
    TrailRenderer* drawing = Get<TrailRenderer>();
    if (!drawing) return;
    if (drawing->points.capacity() < _maxPoints) drawing->points.reserve(_maxPoints);
    drawing->points.resize(_ribbon.size());
    for (size_t i = 0; i < _ribbon.size(); ++i)
        drawing->points[i] = {_ribbon[i].position, _ribbon[i].width, _ribbon[i].color};
}

void Trail::Step(float deltaTime) {
    for (TrailMark& point : _points) point.age += deltaTime;
    const auto old = std::find_if(_points.begin(), _points.end(), [this](const TrailMark& p) { return p.age < _time; });
    size_t expired = static_cast<size_t>(old - _points.begin());
    if (_emitting && expired > 0 && expired == _points.size()) --expired;  // the head follows the object on
    _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(expired));
    if (_emitting) {
        const Vec3 here = Tf().Position();
        if (_points.size() < 2) {
            if (_points.empty()) _points.push_back({here, 0});
            _points.push_back({here, 0});
        } else {
            // The head moves with the object until it is far enough from the point before it; then it stays,
            // and the next step starts a new head.
            if (_headLaid) {
                if (_points.size() >= _maxPoints) _points.erase(_points.begin());
                _points.push_back({here, 0});
                _headLaid = false;
            } else {
                _points.back() = {here, 0};
            }
            _headLaid =
                glm::distance(_points.back().position, _points[_points.size() - 2].position) >= _minVertexDistance;
        }
    }
    BuildRibbon();
    Publish();
}

void Trail::BuildRibbon() {
    _ribbon.clear();
    const size_t count = _points.size();
    for (size_t i = 0; i < count; ++i) {
        // 0 at the head, 1 at the tail.
        const float along = count > 1 ? static_cast<float>(count - 1 - i) / static_cast<float>(count - 1) : 0;
        const float width = (_widthCurve.Empty() ? 1.0f : _widthCurve.Evaluate(along)) * _widthMultiplier;
        const Color& a = _startColor;
        const Color& b = _endColor;
        const Color color{a.r + (b.r - a.r) * along, a.g + (b.g - a.g) * along, a.b + (b.b - a.b) * along,
                          a.a + (b.a - a.a) * along};
        _ribbon.push_back({_points[i].position, width, color});
    }
}

}  // namespace lf
