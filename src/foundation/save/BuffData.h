#pragma once
// When the timed damage and revenue buffs end, in UTC; a buff runs while its end lies ahead.
#include "engine/data/DateTime.h"
#include "foundation/save/SaveData.h"

namespace lf {

// How the buff manager reaches the record; the accessors do not save.
class IBuffData {
public:
    virtual ~IBuffData() = default;
    virtual DateTime DamageTimeEnd() const = 0;
    virtual void SetDamageTimeEnd(const DateTime& end) = 0;
    virtual DateTime RevenueTimeEnd() const = 0;
    virtual void SetRevenueTimeEnd(const DateTime& end) = 0;
    virtual void Save() = 0;
};

class BuffData : public SaveRecord<BuffData>, public IBuffData {
public:
    DateTime damageTimeEnd;
    DateTime revenueTimeEnd;

    std::string Key() const override { return "BuffData"; }
    // Takes over the seconds left that an earlier form of the check-in record held, else no buff; saves.
    void Init() override;
    void Save() override { SaveRecord::Save(); }

    DateTime DamageTimeEnd() const override { return damageTimeEnd; }
    void SetDamageTimeEnd(const DateTime& end) override { damageTimeEnd = end; }
    DateTime RevenueTimeEnd() const override { return revenueTimeEnd; }
    void SetRevenueTimeEnd(const DateTime& end) override { revenueTimeEnd = end; }

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("damageTimeEnd", self.damageTimeEnd);
        field("revenueTimeEnd", self.revenueTimeEnd);
    }
};

}  // namespace lf
