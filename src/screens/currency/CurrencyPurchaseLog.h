#pragma once
// The floating gain text of a counter ("+1.5K"): sums the changes while it shows, drifts up and fades in, shakes
// at each new change, and fades out two seconds after the last one. Its steps run on physics steps of game time.
#include "engine/core/Cancellation.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/data/BigInt.h"
#include "engine/scene/Component.h"
#include "engine/scene/Curve.h"
#include "foundation/save/ResourceType.h"

namespace lf {

class RectTransform;
class Text;

class CurrencyPurchaseLog : public Component {
public:
    static constexpr const char* ADD = "+";
    static constexpr double ShakeGap = 0.06;  // seconds between two shakes

    Ref<Text> _valueText;
    Curve _moveCurve = Curve::Linear(0, 0, 0.5f, 60);
    Curve _fadeCurve = Curve::Linear(0, 0, 0.2f, 1);
    Curve _fadeOutCurve = Curve::Linear(0, 1, 0.3f, 0);
    float _speed = 1;
    float _idleTime = 2;

    void SetUp(ResourceType type, const BigInt& value);
    Task<> Show();
    Task<> Move();
    Task<> FadeIn();
    Task<> FadeOut();

    const BigInt& Total() const { return _total; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _cancellation.Cancel(); }
    RectTransform& Rect();
    Task<> Run();
    Task<> Follow(const Curve* curve, int target);
    void SetAlpha(float alpha);

    BigInt _total;
    double _waitTime = 0;
    double _last = -1;
    CancellationSource _cancellation;
};

}  // namespace lf
