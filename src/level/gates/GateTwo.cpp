/*
 * Runs a gate whose sides share one width, measured in segments. SetData picks sides and pillars
 * from the template and gives each side a callback with its index. A reported hit moves segments
 * from the neighbours to that side, works out again which sides may change, and starts a layout
 * tween from the pillars' present places. The _current lists hold what is shown, with one more
 * pillar than sides, and the layout code depends on that pairing.
 */
#include "level/gates/GateTwo.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/pools/PoolManager.h"
#include "level/gates/GateConfigHelper.h"
#include "level/gates/GateSide.h"
#include "level/map/GameThemeController.h"

namespace lf {

void GateTwo::SetData(const GateData& gateData) {
    // The tween's callback walks the pillar and side lists, so it has to stop before they are
    // emptied and refilled.
    _layoutMotion.Kill();
    HideTemplate();
    GameThemeController& theme = GameThemeController::Instance();
    _negativeMaterial = theme.GetPillarGateNegativeMaterial();
    _positiveMaterial = theme.GetPillarGatePositiveMaterial();

    _data = gateData;
    // Each side needs a pillar to its right, so 4 pillars carry at most 3 sides. The test for an
    // empty list keeps the unsigned size() - 1 from wrapping round to a huge number.
    const size_t sideRoom = std::min(gateSides.size(), pillars.empty() ? 0 : pillars.size() - 1);
    const size_t n = std::min(gateData.values.size(), sideRoom);
    if (n == 0) {
        PoolManager::Instance().Release(ObjectKey::GateTwo, &Owner());
        return;
    }
    const int32_t segmentPerSlot = std::max(gateData.segmentPerSlot, 1);
    // With a laneWidth of 4.8, slot 3 gives 4.8 metres and slot 2 gives 3.2.
    _width = laneWidth * gateData.slot / 3;
    _amountSide = static_cast<int>(n);
    _totalSegment = _amountSide * segmentPerSlot;
    _widthPerSide = _width / static_cast<float>(n);

    for (size_t i = 0; i < n; ++i) ShowPillar(i);
    // Added last so that it sits at _currentPillars[n], where ApplyLayout looks for the right edge
    // of the last side.
    ShowPillar(pillars.size() - 1);
    for (size_t i = 0; i < n; ++i) {
        GateSide& side = *gateSides[i];
        const int index = static_cast<int>(i);
        side.Init(gateData.values[i], gateData.maxValue, segmentPerSlot, gateData.gateConfigs,
                  [this, index] { OnHitGateSide(index); });
        // Dropping the handler first leaves one connection even if the side still held one from an
        // earlier use.
        side.onCollisionPlayer.Disconnect(this, &GateTwo::OnCollisionPlayer);
        side.onCollisionPlayer.Connect(this, &GateTwo::OnCollisionPlayer);
        side.Owner().SetActive(true);
        _currentGateSides.push_back(gateSides[i]);
        // ShowPillar has painted every shown pillar negative. A side at zero or above repaints
        // both its edges, so a pillar between a negative and a positive side ends up positive
        // whichever comes first.
        if (gateData.values[i] >= 0) {
            _currentPillarMeshs[i]->SetSharedMaterial(_positiveMaterial);
            _currentPillarMeshs[i + 1]->SetSharedMaterial(_positiveMaterial);
        }
    }
    UpdatePosAndSize(false);
    TF().SetPosition(gateData.pos);
    TF().SetLocalEulerAngles(gateData.rot);
    TF().SetLocalScale(gateData.scale);
}

void GateTwo::HideTemplate() {
    for (const Ref<Transform>& pillar : pillars) pillar->Owner().SetActive(false);
    for (const Ref<GateSide>& side : gateSides) side->Owner().SetActive(false);
    _currentPillars.clear();
    _currentPillarMeshs.clear();
    _currentGateSides.clear();
}

void GateTwo::ShowPillar(size_t index) {
    pillars[index]->Owner().SetActive(true);
    pillarMeshs[index]->SetSharedMaterial(_negativeMaterial);
    _currentPillars.push_back(pillars[index]);
    _currentPillarMeshs.push_back(pillarMeshs[index]);
}

// The hit side takes one segment for each neighbour: sides of 2, 2, 2 become 1, 4, 1 when the
// middle one is hit, and 1, 3, 2 when the first is. The sum stays at _totalSegment as long as each
// neighbour has more than one segment to give.
void GateTwo::OnHitGateSide(int index) {
    const auto count = static_cast<int>(_currentGateSides.size());
    if (index < 0 || index >= count) return;
    int neighbours = 0;
    if (index > 0) {
        GateSide& left = *_currentGateSides[size_t(index - 1)];
        left.amountSegment = std::max(left.amountSegment - 1, 1);
        left.SubValue(1);
        ++neighbours;
    }
    if (index + 1 < count) {
        GateSide& right = *_currentGateSides[size_t(index + 1)];
        right.SubValue(1);
        right.amountSegment = std::max(right.amountSegment - 1, 1);
        ++neighbours;
    }
    GateSide& side = *_currentGateSides[size_t(index)];
    side.amountSegment = std::max(side.amountSegment + neighbours, 1);
    SetCanChangeForGateSide();
    UpdatePosAndSize(true);
}

void GateTwo::SetCanChangeForGateSide() {
    const size_t count = _currentGateSides.size();
    const int32_t minSegment = _data.minSegment;
    for (size_t i = 0; i < count; ++i) {
        // A missing neighbour counts as having room. With a minSegment of 1, segments 1, 4, 1 lock
        // the middle side, whose neighbours have nothing left to give, and leave both outer sides
        // open.
        const bool leftRoom = i == 0 || _currentGateSides[i - 1]->amountSegment > minSegment;
        const bool rightRoom = i + 1 == count || _currentGateSides[i + 1]->amountSegment > minSegment;
        _currentGateSides[i]->SetCanChangeValue(leftRoom && rightRoom);
    }
}

float GateTwo::GetGateSideCooldownForIndex(int index) const {
    if (_currentGateSides.empty()) return 0;
    const int last = static_cast<int>(_currentGateSides.size()) - 1;
    const GateSide& side = *_currentGateSides[size_t(std::clamp(index, 0, last))];
    float coolDown = 0, damageLevel = 1;
    if (!GateConfigHelper::TryGetConfig(_data.gateConfigs, static_cast<float>(side.CurrentSignedValue()), coolDown,
                                        damageLevel))
        return 0;
    return coolDown;
}

float GateTwo::FirstConfigCooldown() const { return _data.gateConfigs.empty() ? 0 : _data.gateConfigs[0].coolDown; }

void GateTwo::UpdatePosAndSize(bool animate) {
    _layoutMotion.Kill();
    const size_t m = _currentPillars.size();
    if (_layoutFrom.size() != m) _layoutFrom.assign(m, 0);
    if (_layoutTo.size() != m) _layoutTo.assign(m, 0);
    const double holdUntil = Time::TimeSinceStart() + FirstConfigCooldown();
    int32_t sum = 0;
    float duration = 0;
    for (size_t j = 0; j < m; ++j) {
        _layoutFrom[j] = _currentPillars[j]->LocalPosition().x;
        // Each pillar stands at the share of segments to its left, centred on the gate. A width of
        // 4.8 with segments 1, 4, 1 puts the pillars at -2.4, -1.6, 1.6 and 2.4.
        _layoutTo[j] = _width * (static_cast<float>(sum) / static_cast<float>(_totalSegment)) - _width / 2;
        if (j < _currentGateSides.size()) {
            // The slide lasts as long as the longest cooldown among the sides.
            duration = std::max(duration, GetGateSideCooldownForIndex(static_cast<int>(j)));
            GateSide& side = *_currentGateSides[j];
            side.SetTimeHit(holdUntil);
            sum += side.amountSegment;
        }
    }
    if (!animate || duration <= 0) return ApplyLayout(1);
    // Fits the sides to the pillars' starting places now, without waiting for the tween's first
    // step.
    ApplyLayout(0);
    _layoutMotion = Tween::FromTo(0.0f, 1.0f, Seconds(duration), [this](float progress) { ApplyLayout(progress); });
    _layoutMotion.SetEase(Ease::Linear).SetLink(*this);
}

void GateTwo::ApplyLayout(float progress) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    float previousX = 0;
    for (size_t j = 0; j < _currentPillars.size(); ++j) {
        const float x = _layoutFrom[j] + p * (_layoutTo[j] - _layoutFrom[j]);
        Transform& pillar = *_currentPillars[j];
        const Vec3 at = pillar.LocalPosition();
        pillar.SetLocalPosition({x, at.y, at.z});
        // Pillar j closes side j - 1: pillars at -1.6 and 1.6 give that side centre 0 and width
        // 3.2. Pillar 0 closes nothing and only sets previousX.
        if (j >= 1 && j - 1 < _currentGateSides.size())
            _currentGateSides[j - 1]->SetData((previousX + x) / 2, x - previousX, 0);
        previousX = x;
    }
}

void GateTwo::OnCollisionPlayer() {
    // Disconnects every side before the release, so a pass through another side no longer reaches
    // this gate.
    UnsubscribeSides();
    PoolManager::Instance().Release(ObjectKey::GateTwo, &Owner());
}

void GateTwo::UnsubscribeSides() {
    for (const Ref<GateSide>& side : gateSides)
        if (GateSide* shown = side.Get()) shown->onCollisionPlayer.Disconnect(this, &GateTwo::OnCollisionPlayer);
}

void GateTwo::OnDisable() { _layoutMotion.Kill(); }

}  // namespace lf
