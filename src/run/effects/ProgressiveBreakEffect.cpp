/*
 * Keeps one progress value and writes it to all its renderers, either directly through SetProgress
 * or frame by frame from Update after PlayBreak.
 */
#include "run/effects/ProgressiveBreakEffect.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace lf {

void ProgressiveBreakEffect::Awake() {
    // Renderers that were set beforehand are kept, and the search is left out.
    if (!renderers.empty()) return;
    std::vector<MeshRenderer*> found;
    Owner().GetAllInChildren<MeshRenderer>(found, true);
    renderers.assign(found.begin(), found.end());
}

void ProgressiveBreakEffect::OnEnable() {
    if (resetOnEnable) SetProgress(0);
}

// A break cut short does not go on at the next enable; without resetOnEnable its progress stays
// where it stopped.
void ProgressiveBreakEffect::OnDisable() { _playing = false; }

void ProgressiveBreakEffect::SetProgress(float progress) {
    _progress = Clamp01(progress);
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (MeshRenderer* target = renderer.Get()) target->properties.SetFloat("_Progress", _progress);
}

void ProgressiveBreakEffect::PlayBreak() {
    _elapsed = 0;
    _playing = true;
    SetProgress(0);
    // Without a duration the break is complete within this call, and Update never divides by zero.
    if (duration <= 0) {
        _playing = false;
        SetProgress(1);
    }
}

void ProgressiveBreakEffect::Update() {
    if (!_playing) return;
    _elapsed += Time::DeltaTime();
    // The last step writes exactly 1, however far the frame ran past the duration.
    if (_elapsed >= duration) {
        _playing = false;
        SetProgress(1);
        return;
    }
    SetProgress(_elapsed / duration);
}

}  // namespace lf
