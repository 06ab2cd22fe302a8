#pragma once
// The squad's automatic fire: volleys at the current weapon's rhythm, each from up to eight soldiers spread
// evenly over the squad, whose shots converge on one point ahead of it like a cone and leave their muzzles
// staggered over a short window.
#include <cstdint>
#include <vector>

#include "engine/core/DelayedCall.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "run/weapons/CrowdConeShooterConfig.h"

namespace lf {

class CrowdManager;
class MuzzleFlashes;
class PlayerLoadoutController;
struct Agent;

class CrowdConeShooter : public Component {
public:
    static constexpr float kMinInterval = 0.03f;  // seconds
    static constexpr const char* kProjectileTag = "Projectile";

    Ref<CrowdManager> crowd;
    Ref<PlayerLoadoutController> loadoutController;
    Ref<Transform> aimRoot;  // its position and forward place the focus point; the shooter's own when empty
    CrowdConeShooterConfig config;
    float projectileExtraLifeTime = 2;  // seconds each shot lives
    Ref<MuzzleFlashes> muzzleFlashes;   // shows each shot leaving its muzzle; none: no flash

    // Raised once per volley, after its shots were fired or queued.
    static Signal<>& OnFiredVolley();

    // Run control. Play from stopped draws a random first delay; play from paused finishes the interrupted wait.
    void HandlePlay();
    void HandlePause();
    void HandleStop();

    bool AutoFire() const { return config.autoFire; }
    bool UseAllFollowers() const { return config.useAllFollowers; }
    int MaxAgentsPerVolley() const { return config.maxAgentsPerVolley; }
    bool IsRunning() const { return _running; }
    bool IsPaused() const { return _paused; }
    double NextShotAt() const { return _nextShotAt; }
    float BaseInterval() const { return _baseInterval; }
    size_t PendingShotCount() const { return _pending.size(); }

    // The squad positions of `wanted` shooters among `count` soldiers, in firing order.
    static void SelectShooterIndices(int32_t count, int32_t wanted, bool evenSelection, std::vector<int32_t>& out);

private:
    struct PendingShot {
        Ref<Transform> shooter;  // the muzzle
        Vec3 focusPoint{0.0f};
        double fireAt = 0;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnFireRateChanged();
    void RecomputeBaseInterval();
    double NextInterval();
    void FireVolley(double now);
    void FireDue(double now);
    void FireOneNow(Transform* shooter, Vec3 focusPoint);
    const AudioClipPtr& VolleySound() const;
    void ScheduleHaptic();
    static double Now();

    float _baseInterval = 0;  // seconds
    double _nextShotAt = 0;
    bool _running = false;
    bool _paused = false;
    double _remainingShotDelay = 0;
    std::vector<const Agent*> _followersBuf;
    std::vector<int32_t> _shooterIndices;
    std::vector<Transform*> _shootersBuf;
    std::vector<PendingShot> _pending;
    DelayedCall _haptic;
};

}  // namespace lf
