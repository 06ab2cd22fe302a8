#pragma once
// Keeps the timed damage and revenue buffs on the UTC clock. Each buff runs until the end time in the buff
// record; the flags that the run reads are tested every 0.2 s of unscaled time, so a buff ends within that
// after its end time, even while the game is paused, and Changed tells the listeners once.
#include "engine/core/Signal.h"
#include "foundation/singletons/MonoSingleton.h"
#include "meta/buffs/BuffType.h"

namespace lf {

class IBuffData;

class BuffManager : public MonoSingleton<BuffManager> {
public:
    static constexpr float kCheckInterval = 0.2f;  // seconds of unscaled time
    // The damage per second that one shooter gains while the damage buff runs.
    static constexpr float BonusDps = 3;

    // Raised when either flag changes.
    Signal<> Changed;

    // Binds the buff record (it must outlive the binding, or be unbound with null) and tests the flags.
    void Init(IBuffData* data);

    // Extends a buff by `minutes` from the later of its end and now; nothing for 0 or less, or unbound.
    void AddTimeDamage(float minutes) { AddTimeBuff(BuffType::Damage, minutes); }
    void AddTimeRevenue(float minutes) { AddTimeBuff(BuffType::Revenue, minutes); }
    // Throws std::out_of_range for a type other than the two.
    void AddTimeBuff(BuffType type, float minutes);

    // Seconds left, 0 when the buff has ended or no record is bound.
    float DamageSeconds() const;
    float RevenueSeconds() const;

    // As of the last test.
    bool HasDamageBuff() const { return _hasDamageBuff; }
    bool HasRevenueBuff() const { return _hasRevenueBuff; }

    // Tests both flags now and raises Changed once when either differs.
    void RefreshActive();

protected:
    void OnStart() override;

private:
    void Update() override;

    IBuffData* _data = nullptr;
    double _nextCheck = 0;  // unscaled seconds
    bool _hasDamageBuff = false;
    bool _hasRevenueBuff = false;
};

}  // namespace lf
