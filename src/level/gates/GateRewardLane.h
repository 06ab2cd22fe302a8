#pragma once
// The reward gate that a side lane rolls to the squad once its obstacle breaks: a plain number or a multiplier
// that changes the squad when the squad runs into it. Shots are used up on it and change nothing; its colours
// and materials are its template's.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "run/projectiles/IProjectileHit.h"

namespace lf {

class MeshRenderer;
class SpriteRenderer;
class TextMesh;

class GateRewardLane : public Component, public IProjectileHit {
public:
    Ref<TextMesh> valueText;
    Ref<MeshRenderer> leftPillar, rightPillar;
    std::vector<Ref<SpriteRenderer>> sprites;
    MaterialRef positiveMaterial, negativeMaterial;
    Color positiveColor, negativeColor;
    float labelSize = 1;  // metres an em on a pane wide enough

    void SetData(bool isMulti, float value);
    bool OnHit(Projectile& projectile) override;

    bool IsMulti() const { return _isMulti; }
    float Value() const { return _value; }

private:
    void OnTriggerEnter(Collider& other) override;

    void Refresh();
    bool IsNegative() const;

    bool _isMulti = false;
    float _value = 0;
};

}  // namespace lf
