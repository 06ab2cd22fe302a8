/*
 * Moves a health bar towards its latest share by scaling it along x, and hides it near empty and
 * near full. SetPercentage sets the target and enables the component; LateUpdate moves the bar and
 * disables the component on arrival.
 */
#include "level/enemies/HealthWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace lf {
namespace {

bool NearEnd(float p) { return p <= HealthWindow::kHiddenMargin || p >= 1 - HealthWindow::kHiddenMargin; }

}  // namespace

void HealthWindow::Init() {
    SetEnabled(false);
    // Differs from any clamped share, so SetPercentage below cannot return early.
    _fill = -1;
    SetFillAmount(1);
    SetPercentage(1, 0.1f);
}

void HealthWindow::SetPercentage(float percentage, float seconds) {
    const float p = std::clamp(percentage, 0.0f, 1.0f);
    if (p == _fill) return;
    _fill = p;
    const bool shown = !NearEnd(p);
    if (Owner().ActiveSelf() != shown) Owner().SetActive(shown);
    SetEnabled(shown);
    if (!shown) return;
    _elapsed = 0;
    // Starts from the drawn width, so a hit during a tween causes no jump.
    _from = FillAmount();
    _duration = std::max(seconds, 0.0f);
}

// Goes by the target, not by the width still moving.
bool HealthWindow::IsFullOrDes() const { return _fill >= 0 && NearEnd(_fill); }

float HealthWindow::FillAmount() const { return fill ? fill->LocalScale().x : 0.0f; }

void HealthWindow::SetFillAmount(float amount) {
    if (Transform* bar = fill.Get()) {
        Vec3 scale = bar->LocalScale();
        scale.x = amount;
        bar->SetLocalScale(scale);
    }
}

void HealthWindow::LateUpdate() {
    _elapsed += Time::DeltaTime();
    const float a = _duration <= 0 ? 1.0f : std::clamp(_elapsed / _duration, 0.0f, 1.0f);
    SetFillAmount(_from + a * (_fill - _from));
    if (a >= 1) SetEnabled(false);
}

void HealthWindow::OnDisable() { SetEnabled(false); }

}  // namespace lf
