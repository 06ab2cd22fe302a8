#pragma once
// The soldier count and damage per second of the squad during a run, each popping when it changes, with a
// floating "+1.5" that sums the damage changes arriving within 0.2 s of each other.
#include <limits>
#include <map>
#include <string>

#include "engine/core/DelayedCall.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "foundation/events/GameEvents.h"

namespace lf {

class Animator;
class Text;

class PlayerInfo : public Component {
public:
    static constexpr float DpsMergeWindow = 0.2f;  // unscaled seconds
    static constexpr Seconds DpsShowTime = 2s;
    static constexpr const char* DpsAnimation = "Dps";

    Ref<Text> dpsText, soldierText, animText;
    Ref<Animator> animator;

    void UpdateSoldierText(bool anim);
    void UpdateDPSText(bool anim);
    void SetText(bool anim, Text& text, const std::string& value);
    void ShowDpsAnimation(float difference);
    void HideAnimText();

    // The delta text's form: "+1.5", "-0.5", "0".
    static std::string FormatDifference(float difference);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnInfo(OnUpdateInfoText& event);

    float _lastDps = 0;
    float _accumulatedDpsDifference = 0;
    double _lastDpsAnimationTime = -std::numeric_limits<double>::infinity();
    DelayedCall _hideTimer;
    std::map<Text*, Tween> _textAnimations;
    std::map<Text*, std::string> _pendingValues;  // what a running pop writes at its peak
};

}  // namespace lf
