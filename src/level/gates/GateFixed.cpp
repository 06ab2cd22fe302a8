/*
 * Lays out a reused gate template for one record: it shows as many sides as record and template
 * allow, spreads them evenly over the width, and listens for the squad passing one. SetData first
 * hides everything and empties the _current lists, because the object may still carry its previous
 * layout. Those lists hold only the shown parts, in order of rising x, and UpdatePosAndSize relies
 * on that order.
 */
#include "level/gates/GateFixed.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "foundation/pools/PoolManager.h"
#include "level/gates/GateSideFixed.h"
#include "level/map/GameThemeController.h"

namespace lf {

void GateFixed::SetData(const GateFixedData& gateData) {
    for (const Ref<Transform>& pillar : pillars) pillar->Owner().SetActive(false);
    for (const Ref<GateSideFixed>& side : gateSides) side->Owner().SetActive(false);
    _currentPillars.clear();
    _currentPillarMeshs.clear();
    _currentGateSides.clear();
    GameThemeController& theme = GameThemeController::Instance();
    _negativeMaterial = theme.GetPillarGateFixedNegativeMaterial();
    _positiveMaterial = theme.GetPillarGateFixedPositiveMaterial();

    // n sides need n + 1 pillars, so 3 sides with 3 pillars leave room for 2. The empty test keeps
    // size() - 1 from wrapping around.
    const size_t sideRoom = std::min(gateSides.size(), pillars.empty() ? 0 : pillars.size() - 1);
    const size_t n = std::min(gateData.values.size(), sideRoom);
    if (n == 0) {
        PoolManager::Instance().Release(ObjectKey::GateFixed, &Owner());
        return;
    }
    // The slot counts thirds of the lane: 2 on a 4.8 m lane gives 3.2 m.
    _width = laneWidth * gateData.slot / 3;
    _amountSide = static_cast<int>(n);
    for (size_t i = 0; i < n; ++i) ShowPillar(i);
    // The template's last pillar closes the far end whatever n is: with 4 pillars and 2 sides,
    // pillars 0, 1 and 3 show.
    ShowPillar(pillars.size() - 1);
    for (size_t i = 0; i < n; ++i) {
        GateSideFixed& side = *gateSides[i];
        side.Init(gateData.values[i]);
        // Disconnecting first keeps a reused side from holding this handler twice.
        side.onCollisionPlayer.Disconnect(this, &GateFixed::OnCollisionPlayer);
        side.onCollisionPlayer.Connect(this, &GateFixed::OnCollisionPlayer);
        side.Owner().SetActive(true);
        _currentGateSides.push_back(gateSides[i]);
        // Pillars start out negative and a positive side turns both of its own, so a shared pillar
        // is positive when either neighbour is.
        if (side.PositiveForPillars()) {
            _currentPillarMeshs[i]->SetSharedMaterial(_positiveMaterial);
            _currentPillarMeshs[i + 1]->SetSharedMaterial(_positiveMaterial);
        }
    }
    UpdatePosAndSize();
    TF().SetPosition(gateData.pos);
    TF().SetLocalEulerAngles(gateData.rot);
    TF().SetLocalScale(gateData.scale);
}

void GateFixed::ShowPillar(size_t index) {
    pillars[index]->Owner().SetActive(true);
    pillarMeshs[index]->SetSharedMaterial(_negativeMaterial);
    _currentPillars.push_back(pillars[index]);
    _currentPillarMeshs.push_back(pillarMeshs[index]);
}

void GateFixed::UpdatePosAndSize() {
    if (_amountSide <= 0) return;
    // Width 3.2 with 2 sides gives w = 1.6: side centres at -0.8 and 0.8, pillars at -1.6, 0 and
    // 1.6.
    const float w = _width / static_cast<float>(_amountSide);
    for (size_t i = 0; i < _currentGateSides.size(); ++i)
        _currentGateSides[i]->SetData(-_width / 2 + w * (static_cast<float>(i) + 0.5f), w);
    for (size_t j = 0; j < _currentPillars.size(); ++j) {
        Transform& pillar = *_currentPillars[j];
        const Vec3 at = pillar.LocalPosition();
        pillar.SetLocalPosition({w * static_cast<float>(j) - _width / 2, at.y, at.z});
    }
}

void GateFixed::OnCollisionPlayer() {
    // Runs inside the passed side's signal; that side still deactivates itself after this returns.
    for (const Ref<GateSideFixed>& side : gateSides)
        if (GateSideFixed* shown = side.Get()) shown->onCollisionPlayer.Disconnect(this, &GateFixed::OnCollisionPlayer);
    PoolManager::Instance().Release(ObjectKey::GateFixed, &Owner());
}

}  // namespace lf
