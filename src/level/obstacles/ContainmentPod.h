#pragma once
// A glass pod on the track with soldiers inside. Shooting it cracks the glass at half its hit points;
// destroyed, it releases its soldiers to the squad instead of paying coins. Soldiers that run into it are lost.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "foundation/pools/ObjectKey.h"
#include "foundation/singletons/BaseMono.h"
#include "run/projectiles/IProjectileHit.h"

namespace lf {

class CapsuleCollider;
class SpriteRenderer;
class TextMesh;
struct ContainmentPodData;

class ContainmentPod : public BaseMono, public IProjectileHit {
public:
    Signal<ContainmentPod&> OnDestroyed;
    Ref<TextMesh> hpText, rewardText;
    Ref<CapsuleCollider> left, right;
    AudioClipPtr explode50Sound, explode100Sound;
    Ref<SceneObject> intactGlass, brokenGlass;
    Vec3 effectOffset{0, 0.5f, 0};  // where the breaks burst, in the pod's space
    // The bubbles rising in the pod: a picture whose texture offset scrolls up by bubbleScrollSpeed repeats a
    // second, on unscaled time. Textures do not wrap, so the picture holds its pattern twice, one copy above the
    // other, and the renderer's uv shows one repeat of it; the offset slides that window by up to one repeat.
    Ref<SpriteRenderer> bubbleRenderer;
    float bubbleScrollSpeed = 0.2f;

    void SetData(const ContainmentPodData& data);

    bool OnHit(Projectile& projectile) override;
    void Hit(float dmg, Projectile* projectile);

    float CurrentHp() const { return _currentHp; }
    int32_t Reward() const { return _reward; }
    bool IsDestroyed() const { return _destroyed; }
    bool IsCracked() const { return _halfTriggered; }
    float BubbleOffset() const { return _bubbleOffset; }  // in repeats of the pattern, [0, 1)

private:
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void Crack();
    void HandleDestroyed();
    void PlayEffect(ObjectKey key);
    void ResetBubbles();

    Vec4 _bubbleStartUv{0.0f};  // the window as the template set it: u0, v0, u1, v1
    bool _bubbleStartTaken = false;
    float _bubbleOffset = 0;
    float _maxHp = 0;
    bool _halfTriggered = false;
    float _currentHp = 0;
    int32_t _reward = 0;
    bool _destroyed = true;  // until armed
};

}  // namespace lf
