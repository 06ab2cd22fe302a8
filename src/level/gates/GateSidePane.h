#pragma once
// What both kinds of gate side are made of: a coloured pane with lines across it, its collider, the number on
// it and the hit box that reports shots and the squad passing. The kinds differ in what a hit and a pass do.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "foundation/singletons/BaseMono.h"

namespace lf {

class BoxCollider;
class GateHitBox;
class SpriteRenderer;
class TextMesh;

class GateSidePane : public BaseMono {
public:
    Ref<SpriteRenderer> sprite;
    std::vector<Ref<SpriteRenderer>> lines;
    Ref<BoxCollider> boxCollider;
    Ref<TextMesh> amountText;
    Ref<GateHitBox> gateHitBox;
    float labelSize = 1;  // metres an em on a side wide enough
    Color negativeColor, positiveColor;
    Signal<> onCollisionPlayer;

    virtual void OnHit(float damage) = 0;
    virtual void OnTriggerPlayer() = 0;
    void SetLinesWidth(float width);

protected:
    void SetPositionX(float x);
    void SetColliderWidth(float width);
    // The pane, its lines and its number take `width` metres.
    void SetPaneWidth(float width);
    // Writes `label` on the pane and paints the pane and its lines in the colour of its sign.
    void ShowLabel(std::string label, bool negative);

    void OnDisable() override { Unsubscribe(); }
    void Subscribe();
    void Unsubscribe();
};

}  // namespace lf
