/*
 * Keeps the life count from two stored UTC deadlines, the next life and the end of the infinite
 * window, rather than by counting ticks. RefreshLifeByTime brings the count and both displayed
 * times up to now, and the methods that check, take or add lives call it before they decide.
 * Changes then tell the listeners, save, and go through UpdateLife, which restarts the one-second
 * tick. Init must come first, since the maximum and the seconds per life bound everything else.
 */
#include "meta/lives/LifeManager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "foundation/save/SaveClock.h"
#include "meta/rewards/Saturating.h"
#include "services/analytics/TallyhubManager.h"

namespace lf {
namespace {

constexpr const char* kLifeProperty = "balance_life_n";
constexpr const char* kInfLifeProperty = "balance_lifeinf_n";

// Whole seconds from `from` to `to`, rounded up and held within 32 bits.
int32_t SecondsUpTo(int64_t from, int64_t to) {
    const int64_t span = to - from;  // both are non-negative ticks, so no overflow
    // A span of 25,000,000 ticks gives 2 + 1 = 3 seconds. Rounding up keeps a countdown that is
    // still running from showing 0.
    const int64_t seconds = span / LifeManager::TICKS_PER_SECOND + (span % LifeManager::TICKS_PER_SECOND > 0 ? 1 : 0);
    return static_cast<int32_t>(std::min<int64_t>(seconds, std::numeric_limits<int32_t>::max()));
}

// The whole text must be a number: empty text, "12x" or a value beyond 64 bits gives 0, which
// stands for no countdown or no window.
int64_t ParseTicks(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void LifeManager::OnStart() {
    MonoSingleton::OnStart();
    Owner().KeepAcrossLoads();
}

int64_t LifeManager::NowTicks() { return SaveClock::UtcNow().Ticks(); }

// Multiplied in 64 bits, because 300 s is already 3,000,000,000 ticks.
int64_t LifeManager::HealTicks() const { return SaturatingMul<int64_t>(_durationHeal, TICKS_PER_SECOND); }

void LifeManager::Init(int32_t maxLife, int32_t durationHeal, bool lifeEnabled) {
    _maxLife = maxLife;
    _durationHeal = durationHeal;
    _lifeEnabled = lifeEnabled;
    // Load clamps against the maximum set above. The refresh after it credits the lives that fell
    // due while the game was closed, and only then is the state written back.
    Load();
    RefreshLifeByTime();
    Save();
    UpdateLife();
}

void LifeManager::Load() {
    if (!Prefs::HasStore()) {
        _currentLife = std::max(0, _maxLife);
        return;
    }
    const KeyValueStore& store = Prefs::Store();
    // A first run starts full, and a stored count above a lowered maximum is cut down to it.
    _currentLife = std::clamp(store.GetInt(CURRENT_LIFE, _maxLife), 0, std::max(0, _maxLife));
    _nextLifeTimeTicks = ParseTicks(store.GetString(NEXT_LIFE_TIME));
    _infLifeEndTimeTicks = ParseTicks(store.GetString(INF_LIFE_END_TIME));
}

void LifeManager::Save() const {
    if (!Prefs::HasStore()) return;
    KeyValueStore& store = Prefs::Store();
    store.SetInt(CURRENT_LIFE, _currentLife);
    store.SetString(NEXT_LIFE_TIME, std::to_string(_nextLifeTimeTicks));
    store.SetString(INF_LIFE_END_TIME, std::to_string(_infLifeEndTimeTicks));
    store.Flush();
}

void LifeManager::StartCountdown(int64_t now) {
    _coolDown = _durationHeal;
    _nextLifeTimeTicks = SaturatingAdd(now, HealTicks());
}

void LifeManager::RefreshLifeByTime() {
    const int64_t now = NowTicks();
    if (now < _infLifeEndTimeTicks) {
        _timeInfLife = SecondsUpTo(now, _infLifeEndTimeTicks);
    } else {
        _timeInfLife = 0;
        _infLifeEndTimeTicks = 0;
    }
    // A window also fills the counter and drops the ordinary countdown, so the player leaves the
    // window with full lives.
    if (_timeInfLife > 0 || _currentLife >= _maxLife) {
        _currentLife = std::max(0, _maxLife);
        _coolDown = 0;
        _nextLifeTimeTicks = 0;
        return;
    }
    // This return also keeps the division below from dividing by zero.
    if (_durationHeal <= 0) {
        _coolDown = 0;
        return;
    }
    // Below the maximum with no deadline, a full interval starts from now.
    if (_nextLifeTimeTicks <= 0) {
        StartCountdown(now);
        return;
    }
    if (now < _nextLifeTimeTicks) {
        _coolDown = SecondsUpTo(now, _nextLifeTimeTicks);
        return;
    }
    const int64_t heal = HealTicks();
    // With 300 s per life and a deadline passed 650 s ago, 650 / 300 + 1 = 3 lives are due: one at
    // the deadline itself and two since.
    const int64_t due = (now - _nextLifeTimeTicks) / heal + 1;
    const int64_t reached = SaturatingAdd<int64_t>(_currentLife, due);
    _currentLife = static_cast<int32_t>(std::min<int64_t>(reached, _maxLife));
    if (reached >= _maxLife) {
        _coolDown = 0;
        _nextLifeTimeTicks = 0;
    } else {
        // Counted on from the old deadline, not from now, so the part of an interval already
        // waited is kept: in that example the deadline moves 900 s and lies 250 s ahead.
        _nextLifeTimeTicks = SaturatingAdd(_nextLifeTimeTicks, SaturatingMul(due, heal));
        _coolDown = SecondsUpTo(now, _nextLifeTimeTicks);
    }
}

void LifeManager::UpdateLife() {
    // Other methods call this directly as well, so the pending tick is dropped first; otherwise
    // two chains would run side by side.
    _tick.Cancel();
    // Copies from before the refresh, to tell whether it changed anything.
    const int32_t inf = _timeInfLife, coolDown = _coolDown, life = _currentLife;
    RefreshLifeByTime();
    const bool changed = life != _currentLife || coolDown != _coolDown;
    const auto scheduleNext = [this] { _tick.Schedule(1s, Clock::Scaled, [this] { UpdateLife(); }); };
    if (_timeInfLife > 0) {
        if (_timeInfLife != inf) {
            onLifeInfUpdated(_timeInfLife);
            TallyhubManager::Instance().SetProperty(kInfLifeProperty, _timeInfLife);
        }
        Save();
        scheduleNext();
    } else if (!IsFullLife()) {
        onLifeHealed(_coolDown);
        if (changed) Save();
        scheduleNext();
    } else {
        if (changed) Save();
        // Nothing is scheduled once the counter is full; the ticking resumes when ConsumeLife
        // calls this again.
        onLifeFull();
    }
}

int32_t LifeManager::CurrentLife() {
    RefreshLifeByTime();
    return _currentLife;
}

void LifeManager::SetCurrentLife(int32_t value) { _currentLife = std::clamp(value, 0, std::max(0, _maxLife)); }

int32_t LifeManager::GetGenerateTimeLeft() {
    RefreshLifeByTime();
    return _coolDown;
}

bool LifeManager::HasLife(int32_t amount) {
    if (!_lifeEnabled) return true;
    RefreshLifeByTime();
    return _timeInfLife > 0 || _currentLife >= amount;
}

void LifeManager::SetLifeProperty() { TallyhubManager::Instance().SetProperty(kLifeProperty, _currentLife); }

void LifeManager::ConsumeLife(int32_t amount) {
    if (!_lifeEnabled) return;
    RefreshLifeByTime();
    // Inside a window nothing is taken, and the listeners are told 0.
    if (_timeInfLife > 0) {
        onLifeConsumed(0);
        Save();
        UpdateLife();
        return;
    }
    // Too few lives: none is taken, not even the ones left, and nothing is saved.
    if (_currentLife < amount) {
        onOutOfLife();
        return;
    }
    const bool wasFull = _currentLife >= _maxLife;
    // Held within 0..max: a negative amount must neither lift the count past the maximum nor wrap it.
    _currentLife = static_cast<int32_t>(std::clamp<int64_t>(int64_t{_currentLife} - amount, 0, std::max(0, _maxLife)));
    // Only leaving the full state starts a countdown. With a maximum of 5, going from 5 to 4
    // starts one, while going from 4 to 3 keeps the deadline already running.
    if (wasFull && _currentLife < _maxLife && _durationHeal > 0 && _nextLifeTimeTicks <= 0) StartCountdown(NowTicks());
    onLifeConsumed(amount);
    SetLifeProperty();
    Save();
    UpdateLife();
}

void LifeManager::AddLife(int32_t amount) {
    if (amount <= 0) return;
    RefreshLifeByTime();
    const int32_t before = _currentLife;
    // Summed in 64 bits, so that a large amount cannot wrap before it is held to the maximum.
    const int64_t reached = int64_t{_currentLife} + amount;
    _currentLife = static_cast<int32_t>(std::min<int64_t>(reached, _maxLife));
    if (reached >= _maxLife) {
        _coolDown = 0;
        _nextLifeTimeTicks = 0;
    }
    // Reports the lives really gained: 4 of 5 plus 3 reports 1.
    onLifeAdded(_currentLife - before);
    SetLifeProperty();
    Save();
    UpdateLife();
}

void LifeManager::AddInfLife(int32_t seconds) {
    if (seconds <= 0) return;
    const int64_t now = NowTicks();
    RefreshLifeByTime();
    _currentLife = std::max(0, _maxLife);
    // A running window is extended and not replaced: 600 s left plus 900 s makes 1500 s. Without
    // one, the new window starts now.
    const int64_t from = std::max(now, _infLifeEndTimeTicks);
    _infLifeEndTimeTicks = SaturatingAdd(from, SaturatingMul<int64_t>(seconds, TICKS_PER_SECOND));
    onLifeFull();
    _coolDown = 0;
    _nextLifeTimeTicks = 0;
    // Derives the new _timeInfLife before the listeners get it. They are told here because
    // UpdateLife speaks only when its own refresh changes the seconds.
    RefreshLifeByTime();
    onLifeInfUpdated(_timeInfLife);
    TallyhubManager::Instance().SetProperty(kInfLifeProperty, _timeInfLife);
    Save();
    UpdateLife();
}

}  // namespace lf
