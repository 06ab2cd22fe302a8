#pragma once
// A gate of two or more fixed sides of equal width, each a plain number or a multiplier; the squad passes
// through one, which applies its value and sends the whole gate back to its pool. The template holds k sides
// and k + 1 pillars, shown as for split gates.
#include <vector>

#include "engine/render/Material.h"
#include "foundation/singletons/BaseMono.h"
#include "level/records/GateFixedData.h"

namespace lf {

class GateSideFixed;
class MeshRenderer;

class GateFixed : public BaseMono {
public:
    std::vector<Ref<Transform>> pillars;
    std::vector<Ref<MeshRenderer>> pillarMeshs;
    std::vector<Ref<GateSideFixed>> gateSides;
    float laneWidth = 4.8f;

    // Places and arms a gate taken from its pool. Sides beyond what the template holds are left out; a record
    // without sides sends the gate back unarmed.
    void SetData(const GateFixedData& gateData);
    void UpdatePosAndSize();
    void OnCollisionPlayer();

    int AmountSide() const { return _amountSide; }
    float Width() const { return _width; }
    const std::vector<Ref<GateSideFixed>>& CurrentGateSides() const { return _currentGateSides; }
    const std::vector<Ref<Transform>>& CurrentPillars() const { return _currentPillars; }

private:
    void ShowPillar(size_t index);

    MaterialRef _negativeMaterial, _positiveMaterial;
    std::vector<Ref<Transform>> _currentPillars;
    std::vector<Ref<MeshRenderer>> _currentPillarMeshs;
    std::vector<Ref<GateSideFixed>> _currentGateSides;
    float _width = 0;
    int _amountSide = 0;
};

}  // namespace lf
