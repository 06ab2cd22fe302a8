/*
 * Turns the run state into timed volleys of projectiles. HandlePlay, HandlePause and HandleStop
 * switch the rhythm on and off; while it runs, Update fires the queued shots that are due and then
 * starts a volley once its time has come. A volley picks muzzles and either fires at once or
 * queues its shots, and both ways end in FireOneNow. A pause keeps the remaining wait but drops
 * the queued shots.
 */
#include "run/weapons/CrowdConeShooter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "foundation/pools/PoolManager.h"
#include "run/effects/MuzzleFlashes.h"
#include "run/projectiles/Projectile.h"
#include "run/squad/CrowdManager.h"
#include "run/weapons/PlayerLoadout.h"
#include "run/weapons/PlayerLoadoutController.h"
#include "shell/audio/SoundManager.h"

namespace lf {
namespace {

constexpr size_t kShotReserve = 64;
constexpr float kMinFireRate = 0.01f;  // volleys per second
constexpr float kMinAim = 0.0001f;     // squared metres between muzzle and focus

struct ShooterEvents {
    Signal<> onFiredVolley;
};

}  // namespace

Signal<>& CrowdConeShooter::OnFiredVolley() { return Engine::Current().Static<ShooterEvents>().onFiredVolley; }

double CrowdConeShooter::Now() { return Time::TimeSinceStart(); }

void CrowdConeShooter::Awake() {
    _followersBuf.reserve(kShotReserve);
    _shooterIndices.reserve(kShotReserve);
    _shootersBuf.reserve(kShotReserve);
    _pending.reserve(kShotReserve);
}

void CrowdConeShooter::OnEnable() {
    if (PlayerLoadoutController* loadout = loadoutController.Get()) {
        // Disconnecting first keeps a repeated enable from leaving two connections.
        loadout->OnFireRateChanged.Disconnect(this, &CrowdConeShooter::OnFireRateChanged);
        loadout->OnFireRateChanged.Connect(this, &CrowdConeShooter::OnFireRateChanged);
    }
    // The rate may have changed while the handler was disconnected. A stopped shooter can wait, as
    // HandlePlay recomputes anyway.
    if (_running || _paused) RecomputeBaseInterval();
}

void CrowdConeShooter::OnDisable() {
    if (PlayerLoadoutController* loadout = loadoutController.Get())
        loadout->OnFireRateChanged.Disconnect(this, &CrowdConeShooter::OnFireRateChanged);
}

void CrowdConeShooter::OnFireRateChanged() {
    if (_running || _paused) RecomputeBaseInterval();
}

// --- rhythm ---

void CrowdConeShooter::RecomputeBaseInterval() {
    const PlayerLoadoutController* loadout = loadoutController.Get();
    // A rate of 4 gives 0.25 seconds. The floor on the rate avoids a division by zero and caps the
    // interval at 100 seconds.
    const float next = config.useWeaponFireRate && loadout ? 1.0f / std::max(loadout->CurrentFireRate(), kMinFireRate)
                                                           : std::max(config.customFireInterval, kMinInterval);
    const float previous = _baseInterval;
    // The first computation has no previous interval to scale from, and the relative tolerance
    // ignores mere rounding differences.
    if (previous > 0 && std::fabs(next - previous) > 1e-6f * previous) {
        // A faster weapon shortens the wait already running in proportion.
        const double ratio = std::max(next, kMinInterval) / std::max(previous, kMinInterval);
        // Going from 0.5 to 0.25 seconds with 0.2 left leaves 0.1; a slower weapon lengthens the
        // wait in the same way.
        if (_running) {
            const double now = Now();
            _nextShotAt = now + ratio * std::max(_nextShotAt - now, 0.0);
        } else if (_paused) {
            _remainingShotDelay *= ratio;
        }
    }
    _baseInterval = next;
}

double CrowdConeShooter::NextInterval() {
    double interval = _baseInterval;
    // A base of 0.25 seconds with a jitter of 0.1 gives 0.225 to 0.275.
    if (config.intervalJitterPct > 0) {
        const float spread = _baseInterval * config.intervalJitterPct;
        interval += Random::World().Range(-spread, spread);
    }
    return std::max(interval, static_cast<double>(kMinInterval));
}

void CrowdConeShooter::Update() {
    if (!_running) return;
    const double now = Now();
    // Runs before the new volley, so staggered shots queued below wait for a later Update, even
    // the first one with no delay.
    FireDue(now);
    if (config.autoFire && now >= _nextShotAt) {
        FireVolley(now);
        // Counted from now rather than from the missed time, so a long frame brings one volley and
        // not a burst to catch up.
        _nextShotAt = now + NextInterval();
    }
}

// --- run control ---

void CrowdConeShooter::HandlePlay() {
    if (_running) return;
    // Must come before the remaining delay is read: while paused, it rescales that delay if the
    // interval has changed.
    RecomputeBaseInterval();
    const double now = Now();
    if (_paused) {
        _nextShotAt = now + _remainingShotDelay;
    } else {
        const bool randomize = config.randomizeStartPhase || config.randomizeOnPlay;
        _nextShotAt = now + (randomize ? Random::World().Range(0.0f, std::max(_baseInterval, 0.01f)) : 0.0f);
    }
    _running = true;
    _paused = false;
}

void CrowdConeShooter::HandlePause() {
    if (!_running) return;
    // Kept as a duration, so that time passing during the pause does not use up the wait.
    _remainingShotDelay = std::max(_nextShotAt - Now(), 0.0);
    _running = false;
    _paused = true;
    _pending.clear();
    _haptic.Cancel();
}

void CrowdConeShooter::HandleStop() {
    _running = false;
    _paused = false;
    _remainingShotDelay = 0;
    _pending.clear();
    _haptic.Cancel();
}

// --- volleys ---

void CrowdConeShooter::SelectShooterIndices(int32_t count, int32_t wanted, bool evenSelection,
                                            std::vector<int32_t>& out) {
    out.clear();
    if (count <= 0 || wanted <= 0) return;
    if (wanted >= count || !evenSelection) {
        for (int32_t i = 0; i < std::min(wanted, count); ++i) out.push_back(i);
        return;
    }
    // A single shooter comes from the middle; the formula below would divide by zero for it.
    if (wanted == 1) {
        out.push_back(count / 2);
        return;
    }
    // Both ends of the list take part: 3 of 9 gives 0, 4 and 8. With fewer shooters than soldiers
    // the step is above one, so no index repeats.
    for (int32_t i = 0; i < wanted; ++i)
        out.push_back(
            RoundToInt(static_cast<float>(i) / static_cast<float>(wanted - 1) * static_cast<float>(count - 1)));
}

void CrowdConeShooter::FireVolley(double now) {
    CrowdManager* squad = crowd.Get();
    if (!_running || !squad) return;
    squad->GetAllAgentNonAlloc(&_followersBuf);
    const auto count = static_cast<int32_t>(_followersBuf.size());
    if (count == 0) return;
    const int32_t wanted = config.useAllFollowers ? count : std::min(std::max(config.maxAgentsPerVolley, 1), count);
    squad->SetAllSoldierShootAnim();
    if (const AudioClipPtr& sound = VolleySound()) SoundManager::Instance().PlayOneShot(sound, 1);

    SelectShooterIndices(count, wanted, config.evenSelection, _shooterIndices);
    _shootersBuf.clear();
    for (int32_t index : _shooterIndices) {
        const Agent& agent = *_followersBuf[static_cast<size_t>(index)];
        // A soldier without a muzzle is left out and not replaced, so the volley may have fewer
        // shots than wanted.
        if (Transform* muzzle = agent.loadout ? agent.loadout->FirePos() : nullptr) _shootersBuf.push_back(muzzle);
    }
    if (_shootersBuf.empty()) return;

    const Transform& aim = aimRoot ? *aimRoot : Tf();
    // Fixed once for the whole volley: delayed shots still head for this point, though each
    // muzzle's position is read only when it fires.
    const Vec3 focus = aim.Position() + aim.Forward() * config.focusDistance + Vec3(0, config.focusYOffset, 0);
    const size_t shooters = _shootersBuf.size();
    // Firing a lone shooter directly also keeps the stagger formula from dividing by zero.
    if (config.perAgentStaggerWindow <= 0 || shooters == 1) {
        for (Transform* muzzle : _shootersBuf) FireOneNow(muzzle, focus);
    } else {
        for (size_t i = 0; i < shooters; ++i) {
            // Five shooters over 0.08 seconds fire at 0, 0.02, 0.04, 0.06 and 0.08.
            const double delay =
                config.perAgentStaggerWindow * static_cast<double>(i) / static_cast<double>(shooters - 1);
            _pending.push_back({Ref<Transform>(_shootersBuf[i]), focus, now + delay});
        }
    }
    OnFiredVolley().Invoke();
    if (config.playHapticOnVolley) ScheduleHaptic();
}

void CrowdConeShooter::FireDue(double now) {
    // Walking backwards makes swap-and-pop work: the entry moved into the gap has already been
    // looked at. Shots due together therefore need not leave in queue order.
    for (size_t i = _pending.size(); i-- > 0;) {
        if (now < _pending[i].fireAt) continue;
        PendingShot shot = std::move(_pending[i]);
        _pending[i] = std::move(_pending.back());
        _pending.pop_back();
        FireOneNow(shot.shooter.Get(), shot.focusPoint);
    }
}

void CrowdConeShooter::FireOneNow(Transform* shooter, Vec3 focusPoint) {
    // A queued shot's muzzle may be gone by now; its entry has already left the queue, so it is
    // simply dropped.
    if (!_running || !shooter) return;
    const Vec3 muzzle = shooter->Position();
    Vec3 direction = focusPoint - muzzle;
    // A focus almost on the muzzle gives no usable direction to normalize.
    if (glm::dot(direction, direction) <= kMinAim) return;
    direction = glm::normalize(direction);
    const PlayerLoadoutController* loadout = loadoutController.Get();
    // Checked before the pool is asked, so that no projectile is taken out and then left
    // unlaunched.
    if (!loadout) return;
    Projectile* projectile = PoolManager::Instance().GetProjectile();
    if (!projectile) return;
    projectile->Tf().SetPositionAndRotation(muzzle, LookRotation(direction, Vec3(0, 1, 0)));
    projectile->Owner().SetTag(kProjectileTag);
    const WeaponDataConfig& weapon = loadout->CurrentConfig();
    projectile->SetupDamage(loadout->CurrentProjectileBaseDamage(), loadout->CurrentDamageMultiplier(),
                            weapon.gateHitMultiplier);
    projectile->Launch(loadout->WeaponIndex(), direction, weapon.muzzleSpeed, projectileExtraLifeTime, focusPoint);
    if (MuzzleFlashes* flashes = muzzleFlashes.Get()) flashes->Play(loadout->WeaponIndex(), muzzle, direction);
}

const AudioClipPtr& CrowdConeShooter::VolleySound() const {
    const PlayerLoadoutController* loadout = loadoutController.Get();
    // A negative index becomes a huge size_t, fails the range check and gets the shared sound.
    const size_t weapon = loadout ? static_cast<size_t>(loadout->WeaponIndex()) : 0;
    if (weapon < config.weaponShootSounds.size() && config.weaponShootSounds[weapon])
        return config.weaponShootSounds[weapon];
    return config.shootSound;
}

void CrowdConeShooter::ScheduleHaptic() {
    if (config.hapticExtraDelay <= 0) {
        Host::Current().VibrateDefault();
        return;
    }
    // The callback uses this shooter's state when it runs; pausing or stopping cancels it.
    _haptic.Schedule(Seconds(config.hapticExtraDelay), Clock::Scaled, [this] {
        if (_running) Host::Current().VibrateDefault();
    });
}

}  // namespace lf
