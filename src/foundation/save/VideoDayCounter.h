#pragma once
// The day counter of a rewarded-video offer: the local date of the counter's day and the videos watched
// that day. FreeGemShopData and BonusCoinData are its two records; they differ in their first run and in
// whether a negative count is stored.
#include <cstdint>

#include "engine/data/DateTime.h"
#include "foundation/save/SaveClock.h"
#include "foundation/save/SaveData.h"

namespace lf {

// How the offer managers reach either record.
class IVideoDayCounter {
public:
    virtual ~IVideoDayCounter() = default;
    virtual DateTime CurrentDay() const = 0;
    virtual void SetCurrentDay(const DateTime& day) = 0;
    virtual int32_t AmountWatched() const = 0;
    virtual void SetAmountWatched(int32_t amount) = 0;
    virtual void ActiveNewDay() = 0;
};

using IFreeGemShop = IVideoDayCounter;
using IBonusCoinData = IVideoDayCounter;

template <typename Derived>
class VideoDayCounter : public SaveRecord<Derived>, public IVideoDayCounter {
public:
    DateTime CurrentDay() const override { return _currentDay; }
    // Each setter saves.
    void SetCurrentDay(const DateTime& day) override {
        _currentDay = day;
        this->Save();
    }
    int32_t AmountWatched() const override { return _amountWatched; }
    void SetAmountWatched(int32_t amount) override {
        _amountWatched = Derived::StoredAmount(amount);
        this->Save();
    }
    // Today's local date, nothing watched; saves.
    void ActiveNewDay() override {
        _currentDay = SaveClock::LocalNow().Date();
        _amountWatched = 0;
        this->Save();
    }

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("CurrentDay", self._currentDay);
        field("AmountWatched", self._amountWatched);
    }

private:
    DateTime _currentDay;
    int32_t _amountWatched = 0;
};

class FreeGemShopData : public VideoDayCounter<FreeGemShopData> {
public:
    std::string Key() const override { return "FreeGemShop"; }
    // The zero date and nothing watched, saved at once.
    void Init() override { Save(); }
    static int32_t StoredAmount(int32_t amount) { return amount; }
};

class BonusCoinData : public VideoDayCounter<BonusCoinData> {
public:
    std::string Key() const override { return "BonusCoinData"; }
    void Init() override { ActiveNewDay(); }
    static int32_t StoredAmount(int32_t amount) { return amount < 0 ? 0 : amount; }
};

}  // namespace lf
