/*
 * Runs a panel's opening and closing as detached coroutines that set scale and opacity once a
 * frame. Each run carries a number, and raising the matching counter makes an older run end at its
 * next frame, so nothing has to be cancelled directly. Opacities are factors on the values
 * collected at first use, so elements that are half transparent by design stay so. Disabling the
 * object ends an opening and puts position, scale and opacity back.
 */
#include "shell/ui/animation/PanelFadeAnimation.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace lf {

void PanelFadeAnimation::Collect() {
    if (_collected) return;
    // Set once and never cleared: collecting again in the middle of a fade would take faded
    // opacities for the real ones.
    _collected = true;
    std::vector<Graphic*> found;
    Owner().GetAllInChildren<Graphic>(found, true);
    graphics.clear();
    alphas.clear();
    for (Graphic* graphic : found) {
        graphics.emplace_back(graphic);
        alphas.push_back(graphic->color.a);
    }
}

void PanelFadeAnimation::Restore() {
    Collect();
    Tf().SetLocalScale(Vec3(1.0f));
    SetOpacity(1);
}

void PanelFadeAnimation::SetOpacity(float factor) {
    for (size_t i = 0; i < graphics.size(); ++i)
        if (Graphic* graphic = graphics[i].Get()) graphic->color.a = alphas[i] * factor;
}

void PanelFadeAnimation::OnDisable() {
    // A running opening stops at its next frame; the next Show opens anew.
    isOpenning = false;
    _opening = false;
    // A waiting Opening still holds the old number and fails Runs when it resumes.
    ++_openRun;
    if (_outOfSight) {
        // Deactivated during the hidden frame: do not leave the panel far away.
        Tf().SetLocalPosition(_restPosition);
        _outOfSight = false;
    }
    Restore();
}

void PanelFadeAnimation::Hide() {
    Owner().SetActive(false);
    Restore();
}

void PanelFadeAnimation::Show() {
    Owner().SetActive(true);
    Open();
}

void PanelFadeAnimation::Open() {
    // Under an inactive parent nothing opens, and _opening stays clear so that a later Show can
    // try again.
    if (_opening || !Owner().ActiveInHierarchy()) return;
    _opening = true;
    Opening(++_openRun).Forget();
}

void PanelFadeAnimation::Finish() {
    // Moved out and cleared before the call, so a callback that starts another Close does not lose
    // the new callback.
    std::function<void()> done = std::move(onClosed);
    onClosed = nullptr;
    if (done) done();
}

bool PanelFadeAnimation::Runs(uint32_t run, uint32_t current) const {
    return IsAlive() && run == current && Owner().ActiveInHierarchy();
}

Task<> PanelFadeAnimation::Opening(uint32_t run) {
    // One frame out of sight, so that the panel's layout settles before it shows.
    _restPosition = Tf().LocalPosition();
    _outOfSight = true;
    Tf().SetLocalPosition({0, 100000, 0});
    co_await NextFrame();
    if (!IsAlive()) co_return;
    // Done before the run number is tested: a Close during the hidden frame makes this run stale,
    // yet the panel must still come back into place.
    if (_outOfSight) Tf().SetLocalPosition(_restPosition);
    _outOfSight = false;
    if (!Runs(run, _openRun)) co_return;
    Restore();
    isOpenning = true;
    Vec3 next(kStartScale);
    for (float angle = 0; angle <= kQuarterTurn; angle += kAngleStep) {
        // Applies the scale worked out in the previous pass, so scale trails opacity by a frame:
        // the second pass shows 0.95 at opacity 0.156, the third about 0.958 at 0.309.
        Tf().SetLocalScale(next);
        const float s = std::sin(angle);
        next = {kStartScale + s / 20, kStartScale + s / 20, kStartScale};
        SetOpacity(s);
        co_await NextFrame();
        if (!Runs(run, _openRun)) co_return;
    }
    Tf().SetLocalScale(Vec3(1.0f));
    isOpenning = false;
    _opening = false;
}

void PanelFadeAnimation::Close(std::function<void()> callback) {
    if (!Owner().ActiveSelf() || isClosing) return;
    isClosing = true;
    Collect();
    onClosed = std::move(callback);
    // Stops an opening still under way, which would otherwise write scale and opacity against the
    // closing.
    ++_openRun;
    _opening = false;
    isOpenning = false;
    if (Owner().ActiveInHierarchy()) {
        Closing(++_closeRun).Forget();
        return;
    }
    // Under an inactive parent no frame would run the closing: it ends here.
    Owner().SetActive(false);
    isClosing = false;
    Finish();
}

Task<> PanelFadeAnimation::Closing(uint32_t run) {
    Vec3 next(1.0f);
    for (float angle = 0; angle <= kQuarterTurn; angle += kAngleStep) {
        Tf().SetLocalScale(next);
        const float s = std::sin(angle);
        next = {1 - s / 20, 1 - s / 20, 1};
        SetOpacity(1 - s);
        co_await NextFrame();
        if (!Runs(run, _closeRun)) {
            // A closing cut short by deactivation does not reach Finish, but it must clear the
            // flag or later calls to Close would be ignored.
            if (IsAlive()) isClosing = false;
            co_return;
        }
    }
    // Cleared before the callback runs, so that the callback may show or close the panel again.
    isClosing = false;
    Finish();
}

}  // namespace lf
