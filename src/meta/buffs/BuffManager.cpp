/*
 * Keeps each buff as an end time in the bound record and derives the rest from it: the seconds
 * left on request, the two cached flags in RefreshActive. Extending a buff saves the record and
 * refreshes at once, while Update refreshes at intervals to catch a buff that runs out.
 */
#include "meta/buffs/BuffManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "foundation/save/BuffData.h"
#include "foundation/save/SaveClock.h"

namespace lf {
namespace {

float SecondsUntil(const DateTime& end) {
    return static_cast<float>(std::max(0.0, (end - SaveClock::UtcNow()).TotalSeconds()));
}

// `from` plus `minutes`, held at the last representable time instead of running past it.
DateTime AddMinutesHeld(const DateTime& from, float minutes) {
    const double room = static_cast<double>(DateTime::MaxTicks - from.Ticks());
    const double ticks = static_cast<double>(minutes) * static_cast<double>(TimeSpan::TicksPerMinute);
    // Compared before adding, so the sum never passes the maximum; infinite minutes end here too.
    if (ticks >= room) return DateTime(DateTime::MaxTicks, from.Kind());
    return from.AddMinutes(minutes);
}

}  // namespace

void BuffManager::OnStart() {
    MonoSingleton::OnStart();
    Owner().KeepAcrossLoads();
}

void BuffManager::Init(IBuffData* data) {
    _data = data;
    RefreshActive();
}

void BuffManager::AddTimeBuff(BuffType type, float minutes) {
    // Written as a negation so that NaN is turned away as well.
    if (!(minutes > 0) || !_data) return;
    if (type != BuffType::Damage && type != BuffType::Revenue) throw std::out_of_range("type: Unsupported buff type.");
    const DateTime now = SaveClock::UtcNow();
    const DateTime current = type == BuffType::Damage ? _data->DamageTimeEnd() : _data->RevenueTimeEnd();
    // With 10 minutes left, adding 15 ends the buff 25 minutes from now; one that ended an hour
    // ago ends 15 minutes from now.
    const DateTime end = AddMinutesHeld(std::max(current, now), minutes);
    if (type == BuffType::Damage)
        _data->SetDamageTimeEnd(end);
    else
        _data->SetRevenueTimeEnd(end);
    _data->Save();
    RefreshActive();
}

float BuffManager::DamageSeconds() const { return _data ? SecondsUntil(_data->DamageTimeEnd()) : 0.0f; }

float BuffManager::RevenueSeconds() const { return _data ? SecondsUntil(_data->RevenueTimeEnd()) : 0.0f; }

void BuffManager::RefreshActive() {
    bool damage = false, revenue = false;
    if (_data) {
        const DateTime now = SaveClock::UtcNow();
        damage = _data->DamageTimeEnd() > now;
        revenue = _data->RevenueTimeEnd() > now;
    }
    if (damage == _hasDamageBuff && revenue == _hasRevenueBuff) return;
    _hasDamageBuff = damage;
    _hasRevenueBuff = revenue;
    // Raised after both flags are stored, so listeners read the new values.
    Changed.Invoke();
}

void BuffManager::Update() {
    const double now = Time::UnscaledTime();
    if (now < _nextCheck) return;
    // Counted from now, not from the missed deadline, so a long frame costs one test and no burst.
    _nextCheck = now + kCheckInterval;
    RefreshActive();
}

}  // namespace lf
