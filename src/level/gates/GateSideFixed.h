#pragma once
// One side of a fixed gate: a plain number or a multiplier that shots cannot change. It still stops them,
// with the hit box's burst and sound. Passing it changes the squad by its value, fractions cut off.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "foundation/singletons/BaseMono.h"
#include "level/records/GateFixedData.h"

namespace lf {

class BoxCollider;
class GateHitBox;
class SpriteRenderer;
class TextMesh;

class GateSideFixed : public BaseMono {
public:
    Ref<SpriteRenderer> sprite;
    std::vector<Ref<SpriteRenderer>> lines;
    Ref<BoxCollider> boxCollider;
    Ref<TextMesh> amountText;
    Ref<GateHitBox> gateHitBox;
    float labelSize = 1;  // metres an em on a side wide enough
    Color negativeColor, positiveColor;
    Signal<> onCollisionPlayer;

    void Init(const GateFixedSide& data);
    void OnHit(float damage);
    void OnTriggerPlayer();
    void SetData(float posX, float sizeX);
    void SetLinesWidth(float width);
    void SetText();

    const GateFixedSide& Data() const { return _data; }
    // Whether its pillars take the positive material: a multiplier from 1 up, a plain value above 0.
    bool PositiveForPillars() const;

private:
    void OnDisable() override;

    void Subscribe();
    void Unsubscribe();

    GateFixedSide _data;
};

}  // namespace lf
