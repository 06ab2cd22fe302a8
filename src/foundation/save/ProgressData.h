#pragma once
// Progress beyond the level number: the endless records (best distance, the endless day's distance and the
// milestones paid that day), soldiers bought for the next run, and the endless maps played.
#include <cstdint>
#include <vector>

#include "engine/data/DateTime.h"
#include "foundation/save/ResourceType.h"
#include "foundation/save/SaveData.h"

namespace lf {

class ProgressData : public SaveRecord<ProgressData> {
public:
    // The endless day begins at 05:00 local time.
    static constexpr int32_t EndlessDayStartHour = 5;

    int32_t bestEndlessScoreMeters = 0;
    int32_t pendingAdventureSoldiers = 0;
    int32_t pendingEndlessSoldiers = 0;
    std::vector<int32_t> playedEndlessMapIndices;
    std::vector<int32_t> recentEndlessMapIndices;
    int64_t dailyEndlessScoreMeters = 0;
    int64_t endlessScoreDayTicks = 0;  // the endless day, as the ticks of its date
    std::vector<int32_t> claimedEndlessRewardDistances;
    std::vector<ResourceType> boosterIntro;
    std::vector<ResourceType> boosterTutorial;

    std::string Key() const override { return "ProgressData"; }
    void Init() override {}
    // Refreshes the endless day.
    void OnStart() override;

    int32_t GetPendingSoldiers(bool endless) const;
    // Saves and flushes the store.
    void AddPendingSoldier(bool endless);
    // Saves and flushes when there were any.
    int32_t ConsumePendingSoldiers(bool endless);

    static int64_t GetEndlessScoreDay(const DateTime& localNow);
    // A new endless day clears the day's distance and paid milestones, saves and flushes; true then.
    bool RefreshEndlessScoreDay(const DateTime& localNow);
    int64_t GetDailyEndlessScore();

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("bestEndlessScoreMeters", self.bestEndlessScoreMeters);
        field("pendingAdventureSoldiers", self.pendingAdventureSoldiers);
        field("pendingEndlessSoldiers", self.pendingEndlessSoldiers);
        field("playedEndlessMapIndices", self.playedEndlessMapIndices);
        field("recentEndlessMapIndices", self.recentEndlessMapIndices);
        field("dailyEndlessScoreMeters", self.dailyEndlessScoreMeters);
        field("endlessScoreDayTicks", self.endlessScoreDayTicks);
        field("claimedEndlessRewardDistances", self.claimedEndlessRewardDistances);
        field("boosterIntro", self.boosterIntro);
        field("boosterTutorial", self.boosterTutorial);
    }

private:
    int32_t& Pending(bool endless) { return endless ? pendingEndlessSoldiers : pendingAdventureSoldiers; }
    void SaveAndFlush();
};

}  // namespace lf
