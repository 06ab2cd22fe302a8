#pragma once
// What the single-value and the multiplier gate share: a translucent panel between two pillars with a number
// on it, one hit box that shots wear down and the squad runs into, the value step under fire with its
// cooldown, the colours of a value, and the return to the pool once the squad has passed. Each kind says how
// its value steps, reads and changes the squad.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/render/Material.h"
#include "engine/scene/Tween.h"
#include "foundation/pools/ObjectKey.h"
#include "foundation/singletons/BaseMono.h"
#include "level/records/GateData.h"

namespace lf {

class BoxCollider;
class GateHitBox;
class MeshRenderer;
class SpriteRenderer;
class TextMesh;

class ShootableGate : public BaseMono {
public:
    static constexpr float kLineHeight = 0.05f;  // metres
    static constexpr float kLineAlpha = 0.4f;

    Ref<Transform> leftPillar, rightPillar;
    Ref<MeshRenderer> leftMesh, rightMesh;
    Ref<GateHitBox> gateHitBox;
    Ref<SpriteRenderer> sprite;  // the panel
    std::vector<Ref<SpriteRenderer>> lines;
    Ref<TextMesh> valueText;
    Ref<BoxCollider> boxCollider;
    MaterialRef positiveMaterial, negativeMaterial;
    Color positiveColor, negativeColor;
    float laneWidth = 4.8f;  // metres; a gate of slot 3 spans it
    float labelSize = 1;     // metres an em on a pane wide enough

    void OnHit(float damage);
    void OnTriggerPlayer();

    float Width() const { return _width; }
    float HitPoints() const { return _hp; }
    float CoolDown() const { return _coolDown; }
    // The label's text as it reads now.
    const std::string& LabelText() const;

protected:
    // Places and arms the gate: handlers, width, transform, hit points from `configs`, theme colours, label.
    void Arm(float slot, Vec3 pos, Vec3 rot, Vec3 scale, const std::vector<GateConfig>& configs);
    void ApplyConfigByValue(float currentValue);
    Task<> SetText(bool anim);

    // What differs between the kinds.
    virtual ObjectKey PoolKey() const = 0;
    virtual float ConfigValue() const = 0;  // the value that picks the gate's config
    virtual bool AtMaximum() const = 0;
    virtual void StepValue() = 0;
    virtual std::string FormatLabel() const = 0;
    virtual bool IsPositive() const = 0;
    virtual void ChangeSquad() = 0;
    virtual void TakeThemeColours() = 0;

    // A gate without a side to show goes straight back to its pool.
    void Skip();

private:
    void OnDisable() override;

    void Subscribe();
    void Unsubscribe();
    void LayOut();
    void ShowValue();
    void ApplyColorState(int state);

    std::vector<GateConfig> _gateConfigs;
    float _width = 0;
    double _timeNextHit = 0;  // game time
    float _coolDown = 0, _hp = 1, _maxHp = 1;
    Tween _scaleMotion;
    int _colorState = -1;  // -1 not yet shown, 0 negative, 1 positive
};

}  // namespace lf
