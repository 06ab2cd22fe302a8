/*
 * Turns OnUpdateInfoText events into label updates. An event only tells which of the two numbers
 * changed; the value is read from PlayerManager, or taken as 0 without one. An animated update
 * grows the label to double size, writes the new text at the peak and shrinks it back, while
 * damage changes also feed a summed difference with its own hide timer.
 */
#include "screens/main/PlayerInfo.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventManager.h"
#include "run/player/PlayerManager.h"

namespace lf {
namespace {

int32_t SoldierCount() { return PlayerManager::HasInstance() ? PlayerManager::Instance().GetSoldierCount() : 0; }
float Dps() { return PlayerManager::HasInstance() ? PlayerManager::Instance().GetDPS() : 0.0f; }

}  // namespace

std::string PlayerInfo::FormatDifference(float difference) {
    // One decimal, halves away from zero; what rounds to nothing reads "0".
    const double tenths = std::round(static_cast<double>(difference) * 10.0);
    if (tenths == 0) return "0";
    const double shown = tenths / 10.0;
    // Whole values drop the decimal: 1.25 makes 13 tenths and reads "+1.3", while -2 makes -20
    // tenths and reads "-2".
    std::string text = std::fmod(tenths, 10.0) == 0 ? fmt::format("{:.0f}", std::fabs(shown))
                                                    : fmt::format("{:.1f}", std::fabs(shown));
    return (shown > 0 ? "+" : "-") + text;
}

void PlayerInfo::OnEnable() {
    HideAnimText();
    UpdateSoldierText(false);
    UpdateDPSText(false);
    EventManager::SubscribeTo<OnUpdateInfoText>(this, &PlayerInfo::OnInfo, 0);
}

void PlayerInfo::OnDisable() {
    EventManager::UnsubscribeFrom<OnUpdateInfoText>(this, &PlayerInfo::OnInfo);
    HideAnimText();
    for (auto& [text, tween] : _textAnimations) {
        tween.Kill();
        // A pop stopped midway would otherwise leave its label enlarged.
        if (text) text->Owner().Tf().SetLocalScale(Vec3(1));
    }
    _textAnimations.clear();
}

void PlayerInfo::OnInfo(OnUpdateInfoText& event) {
    if (event.dps)
        UpdateDPSText(true);
    else
        UpdateSoldierText(true);
}

void PlayerInfo::UpdateSoldierText(bool anim) {
    if (soldierText) SetText(anim, *soldierText, std::to_string(SoldierCount()));
}

void PlayerInfo::UpdateDPSText(bool anim) {
    const float dps = Dps();
    // The difference is taken from the last value read, animated or not. The plain update in
    // OnEnable therefore sets the baseline, and nothing floats up just because the panel was
    // enabled.
    if (anim && Owner().ActiveInHierarchy() && std::fabs(dps - _lastDps) > 0.01f) ShowDpsAnimation(dps - _lastDps);
    _lastDps = dps;
    if (dpsText) SetText(anim, *dpsText, fmt::format("{}", dps));
}

void PlayerInfo::SetText(bool anim, Text& text, const std::string& value) {
    // Two tweens must not drive the same scale. The new pop grows from whatever size the old one
    // had reached.
    if (auto running = _textAnimations.find(&text); running != _textAnimations.end()) {
        running->second.Kill();
        _textAnimations.erase(running);
    }
    Transform& scale = text.Owner().Tf();
    if (!anim || !Owner().ActiveInHierarchy()) {
        text.SetText(value);
        scale.SetLocalScale(Vec3(1));
        return;
    }
    Text* target = &text;
    _pendingValues[target] = value;
    _textAnimations[target] = Tween::LocalScale(scale, 2.0f, 0.15s).SetLink(text.Owner()).OnComplete([this, target] {
        target->SetText(_pendingValues[target]);
        _textAnimations[target] = Tween::LocalScale(target->Owner().Tf(), 1.0f, 0.12s).SetLink(target->Owner());
    });
}

void PlayerInfo::ShowDpsAnimation(float difference) {
    if (!animText) return;
    const double now = Time::UnscaledTime();
    // The window runs from the latest change, not the first, so a steady stream keeps adding up.
    // After +1.5, a +0.5 that comes 0.1 s later shows "+2"; 0.3 s later it shows "+0.5".
    if (now - _lastDpsAnimationTime <= DpsMergeWindow)
        _accumulatedDpsDifference += difference;
    else
        _accumulatedDpsDifference = difference;
    _lastDpsAnimationTime = now;
    _hideTimer.Cancel();
    animText->SetText(FormatDifference(_accumulatedDpsDifference));
    animText->Owner().SetActive(true);
    if (animator) animator->Play(DpsAnimation, 0, 0);
    _hideTimer.Schedule(DpsShowTime, Clock::Scaled, [this] {
        if (animText) animText->Owner().SetActive(false);
    });
}

void PlayerInfo::HideAnimText() {
    _accumulatedDpsDifference = 0;
    // Minus infinity puts the next change outside the window, so it opens a new sum.
    _lastDpsAnimationTime = -std::numeric_limits<double>::infinity();
    _hideTimer.Cancel();
    if (animText) animText->Owner().SetActive(false);
}

}  // namespace lf
