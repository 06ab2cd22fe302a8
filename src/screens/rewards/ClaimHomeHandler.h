#pragma once
// A claim on the home screen: a row of items that pop up and fly along an arch to their target, which pulses as
// each arrives, with the amount shown above them.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace lf {

class CanvasGroup;
class RectTransform;
class Text;

class ClaimHomeObject : public Component {
public:
    Ref<RectTransform> _rect;

    // Pops in, waits `timeWait` milliseconds, flies to `target` and runs `action` once there.
    Task<> PlayAnim(Ref<RectTransform> target, int timeWait, std::function<void()> action);
    void Init();
    Task<> Appear();
    void FlyToTarget(const Ref<RectTransform>& target);

private:
    void OnEnable() override;
};

class ClaimHomeHandler : public Component {
public:
    static constexpr float DURATION_ALPHA = 0.4f;  // seconds

    std::vector<Ref<ClaimHomeObject>> itemClaimInHomes;
    Ref<Text> amountClaim;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> target;

    void SetAmount(int amount);
    // The items fly (at most as many as the amount), with the amount text when `showText`.
    Task<> PlayAnim(bool scaleTarget, bool showText);
    void ActionClaim();

private:
    void OnEnable() override;
    Task<> FlyItems(bool scaleTarget);
    Task<> ShowText();

    Tween _scaleAnim;
    int _amount = 0;
};

}  // namespace lf
