#pragma once
// A gate split into two or more shootable sides, each with its own number. Shooting a side widens it at the
// cost of its neighbours; the squad passes through one side, which applies its number and sends the whole gate
// back to its pool. The template holds k sides and k + 1 pillars; a gate of n sides shows pillars 0 to n - 1
// as its sides' left edges and the template's last pillar as its right edge.
#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Tween.h"
#include "foundation/singletons/BaseMono.h"
#include "level/records/GateData.h"

namespace lf {

class GateSide;
class MeshRenderer;

class GateTwo : public BaseMono {
public:
    std::vector<Ref<Transform>> pillars;
    std::vector<Ref<MeshRenderer>> pillarMeshs;
    std::vector<Ref<GateSide>> gateSides;
    float laneWidth = 4.8f;  // metres; a gate of slot 3 spans it

    // Places and arms a gate taken from its pool. Sides beyond what the template holds are left out; a record
    // without sides sends the gate back unarmed.
    void SetData(const GateData& gateData);

    void OnHitGateSide(int index);
    void SetCanChangeForGateSide();
    void UpdatePosAndSize(bool animate);
    void UpdatePosAndSize() { UpdatePosAndSize(true); }
    void ApplyLayout(float progress);
    // The cooldown of the config of that side's value; 0 without sides or configs.
    float GetGateSideCooldownForIndex(int index) const;
    void OnCollisionPlayer();

    int AmountSide() const { return _amountSide; }
    int TotalSegment() const { return _totalSegment; }
    float Width() const { return _width; }
    const std::vector<Ref<GateSide>>& CurrentGateSides() const { return _currentGateSides; }
    const std::vector<Ref<Transform>>& CurrentPillars() const { return _currentPillars; }

private:
    void OnDisable() override;

    void HideTemplate();
    void ShowPillar(size_t index);
    void UnsubscribeSides();
    // The first config's cooldown, which holds every side after a layout; 0 without configs.
    float FirstConfigCooldown() const;

    MaterialRef _negativeMaterial, _positiveMaterial;
    std::vector<Ref<Transform>> _currentPillars;
    std::vector<Ref<MeshRenderer>> _currentPillarMeshs;
    std::vector<Ref<GateSide>> _currentGateSides;
    float _widthPerSide = 0;
    int32_t _totalSegment = 1;
    GateData _data;
    float _width = 0;
    int _amountSide = 0;
    Tween _layoutMotion;
    std::vector<float> _layoutFrom, _layoutTo;
};

}  // namespace lf
