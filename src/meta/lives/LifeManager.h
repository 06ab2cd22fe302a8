#pragma once
// The life counter: lives regenerate one per configured number of seconds up to the maximum, and an
// infinite-life window keeps the counter full while it runs. Everything is computed from UTC time, so lives come
// back while the game is closed. The state lives in the key-value store, not in the save package. Starting a level
// neither checks nor takes a life; only the game-over screen's close takes one.
#include <cstdint>

#include "engine/core/DelayedCall.h"
#include "engine/core/Signal.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class LifeManager : public MonoSingleton<LifeManager> {
public:
    static constexpr const char* CURRENT_LIFE = "CurrentLife";
    static constexpr const char* NEXT_LIFE_TIME = "NextLifeTimeTicks";
    static constexpr const char* INF_LIFE_END_TIME = "InfLifeEndTimeTicks";
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;

    Signal<int32_t> onLifeAdded;       // lives added
    Signal<int32_t> onLifeConsumed;    // lives taken (0 inside an infinite window)
    Signal<int32_t> onLifeHealed;      // seconds to the next life
    Signal<int32_t> onLifeInfUpdated;  // seconds left of the infinite window
    Signal<> onLifeFull;
    Signal<> onOutOfLife;

    // Sets the configuration, loads the stored state, refreshes, saves and ticks once.
    void Init(int32_t maxLife, int32_t durationHeal, bool lifeEnabled);
    // One tick: refresh, tell the listeners, save when something changed, and tick again in 1 s of game time
    // unless the counter is full.
    void UpdateLife();

    // Reading refreshes first; writing clamps to 0..MaxLife without saving.
    int32_t CurrentLife();
    void SetCurrentLife(int32_t value);
    int32_t MaxLife() const { return _maxLife; }
    bool LifeEnabled() const { return _lifeEnabled; }
    void SetLifeEnabled(bool enabled) { _lifeEnabled = enabled; }
    void SetActive(bool active) { SetLifeEnabled(active); }

    // Without refreshing.
    int32_t HeldLife() const { return _currentLife; }
    bool IsFullLife() const { return _currentLife >= _maxLife; }
    bool IsInfTime() const { return _timeInfLife > 0; }
    int32_t LifeInf() const { return _timeInfLife; }

    // Refreshes, then the seconds to the next life: 0 when full, inside a window or without regeneration.
    int32_t GetGenerateTimeLeft();
    // True when the life system is off, inside a window, or with at least `amount` lives.
    bool HasLife(int32_t amount);

    void ConsumeLife(int32_t amount);
    void AddLife(int32_t amount);
    void RefillLife(int32_t amount) { AddLife(amount); }
    void AddInfLife(int32_t seconds);

    // The stored form, for tests and for the start-up's common properties.
    int64_t NextLifeTimeTicks() const { return _nextLifeTimeTicks; }
    int64_t InfLifeEndTimeTicks() const { return _infLifeEndTimeTicks; }

protected:
    void OnStart() override;

private:
    static int64_t NowTicks();
    int64_t HealTicks() const;
    void RefreshLifeByTime();
    void StartCountdown(int64_t now);
    void Load();
    void Save() const;
    void SetLifeProperty();

    int32_t _maxLife = 0;
    int32_t _durationHeal = 0;  // seconds per life; 0 or less: no regeneration
    bool _lifeEnabled = true;
    int32_t _currentLife = 0;
    int64_t _nextLifeTimeTicks = 0;    // UTC ticks; 0: no countdown
    int64_t _infLifeEndTimeTicks = 0;  // UTC ticks; 0: no window
    int32_t _timeInfLife = 0;          // seconds, derived on each refresh
    int32_t _coolDown = 0;             // seconds, derived on each refresh
    DelayedCall _tick;
};

}  // namespace lf
