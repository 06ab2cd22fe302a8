/*
 * Runs a pooled glass pod from arming to release. SetData restores glass, bubbles, hit points and
 * reward and clears _destroyed, the flag that gates hits, contacts and scrolling. A projectile
 * arrives through OnHit, called from outside or by the trigger, and Hit takes the damage, cracks
 * the glass once and ends in HandleDestroyed. That adds the soldiers, tells the listeners and
 * gives the pod back, and OnDisable shuts the gate until the next SetData.
 */
#include "level/obstacles/ContainmentPod.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "level/obstacles/ObstacleRules.h"
#include "level/records/ContainmentPodData.h"
#include "run/camera/CameraShaker.h"
#include "run/effects/ParticleAutoDisable.h"
#include "run/projectiles/Projectile.h"
#include "run/squad/CrowdManager.h"
#include "services/analytics/PlayerDataTracker.h"
#include "shell/audio/SoundManager.h"

namespace lf {

void ContainmentPod::SetData(const ContainmentPodData& data) {
    // Listeners of the previous use are dropped here, so a new one has to subscribe after SetData,
    // not before it.
    OnDestroyed.Clear();
    PlayerDataTracker::SetItemsTotal(PlayerDataTracker::ItemsTotal() + 1);
    _halfTriggered = false;
    if (SceneObject* glass = intactGlass.Get()) glass->SetActive(true);
    if (SceneObject* glass = brokenGlass.Get()) glass->SetActive(false);
    ResetBubbles();

    TF().SetPosition(data.pos);
    TF().SetLocalEulerAngles(data.rot);
    TF().SetLocalScale(data.scale);
    _reward = std::max(data.reward, 0);
    _destroyed = false;
    _currentHp = _maxHp = std::max(data.hp, 0.0f);
    const float x = TF().Position().x;
    if (CapsuleCollider* edge = left.Get()) edge->SetEnabled(x < -kSideColliderX);
    if (CapsuleCollider* edge = right.Get()) edge->SetEnabled(x > kSideColliderX);

    if (TextMesh* label = hpText.Get()) label->SetText(ObstacleHpText(_currentHp));
    if (TextMesh* label = rewardText.Get()) label->SetText("+" + std::to_string(_reward));
}

void ContainmentPod::ResetBubbles() {
    SpriteRenderer* bubbles = bubbleRenderer.Get();
    if (!bubbles) return;
    // The window is read from the renderer on the first arming only. Update overwrites uv, so
    // reading it again later would take a scrolled window for the starting one.
    if (!_bubbleStartTaken) {
        _bubbleStartUv = bubbles->uv;
        _bubbleStartTaken = true;
    }
    _bubbleOffset = 0;
    bubbles->uv = _bubbleStartUv;
}

void ContainmentPod::Update() {
    SpriteRenderer* bubbles = bubbleRenderer.Get();
    if (_destroyed || !bubbles) return;
    const float next = _bubbleOffset + bubbleScrollSpeed * static_cast<float>(Time::UnscaledDeltaTime());
    // Only the fraction is kept, so 0.95 + 0.1 goes on at 0.05. Since floor rounds down, a
    // negative speed wraps as well: -0.05 becomes 0.95.
    _bubbleOffset = std::clamp(next - std::floor(next), 0.0f, 1.0f);
    // v runs down the picture, so the pattern rises as the window slides down it.
    const float slide = (_bubbleStartUv.w - _bubbleStartUv.y) * _bubbleOffset;
    bubbles->uv = _bubbleStartUv + Vec4(0, slide, 0, slide);
}

bool ContainmentPod::OnHit(Projectile& projectile) {
    // A destroyed pod refuses the projectile without exploding it, so the shot is not used up
    // here.
    if (_destroyed) return false;
    Hit(projectile.FloatDamage(), &projectile);
    projectile.Explode();
    return true;
}

void ContainmentPod::Hit(float dmg, Projectile*) {
    if (_destroyed) return;
    _currentHp = ApplyObstacleDamage(_currentHp, dmg);
    if (TextMesh* label = hpText.Get()) label->SetText(ObstacleHpText(_currentHp));
    // One strong hit can pass both thresholds: 100 points less 100 cracks the glass and then
    // destroys the pod in the same call.
    if (!_halfTriggered && _currentHp <= _maxHp / 2) Crack();
    if (_currentHp <= 0) HandleDestroyed();
}

void ContainmentPod::Crack() {
    _halfTriggered = true;
    PlayEffect(ObjectKey::PodHaft);
    SoundManager::Instance().PlayOneShot(explode50Sound, 1);
    if (SceneObject* glass = intactGlass.Get()) glass->SetActive(false);
    if (SceneObject* glass = brokenGlass.Get()) glass->SetActive(true);
}

void ContainmentPod::HandleDestroyed() {
    // Set before any effect or listener runs, so that a further Hit from one of them returns at
    // once and the soldiers are added a single time.
    _destroyed = true;
    PlayerDataTracker::SetItemsCleared(PlayerDataTracker::ItemsCleared() + 1);
    CameraShaker::Instance().ShakeDefault();
    SoundManager::Instance().PlayOneShot(explode100Sound, 1);
    PlayEffect(ObjectKey::PodFull);
    if (_reward > 0) CrowdManager::Instance().AddMany(_reward, true);
    // Listeners are told before the pod is given back, because OnDisable empties the signal.
    OnDestroyed.Invoke(*this);
    if (PoolManager* pools = PoolManager::Current())
        pools->Release(ObjectKey::ContainmentPod, &Owner());
    else
        Owner().SetActive(false);
}

void ContainmentPod::PlayEffect(ObjectKey key) {
    if (auto* effect = PoolManager::Instance().Get<ParticleAutoDisable>(key))
        effect->PlayAt(TF().TransformPoint(effectOffset), TF().Rotation());
}

void ContainmentPod::OnDisable() {
    _destroyed = true;
    OnDestroyed.Clear();
}

void ContainmentPod::OnTriggerEnter(Collider& other) {
    if (_destroyed) return;
    if (other.CompareTag("Player")) {
        if (Transform* soldier = other.Tf().Parent()) CrowdManager::Instance().RemoveAgent(soldier, DefeatCause::Pod);
        return;
    }
    if (!other.CompareTag("Projectile")) return;
    if (auto* projectile = other.Owner().Get<Projectile>(); projectile && !projectile->Consumed()) OnHit(*projectile);
}

}  // namespace lf
