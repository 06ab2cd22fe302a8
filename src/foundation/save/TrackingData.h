#pragma once
// When the game was first started here (local time), to count whole days since.
#include "engine/data/DateTime.h"
#include "foundation/save/SaveData.h"

namespace lf {

class TrackingData : public SaveRecord<TrackingData> {
public:
    std::string Key() const override { return "TrackingData"; }
    // The start date is now, local time; saves.
    void Init() override;

    const DateTime& StartDate() const { return _startDate; }
    // Saves.
    void SetStartDate(const DateTime& value) {
        _startDate = value;
        Save();
    }

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("StartDate", self._startDate);
    }

private:
    DateTime _startDate;
};

}  // namespace lf
