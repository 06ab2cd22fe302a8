#pragma once
// Where the player stands: the level to play next, the win streak and the level counter of ad revenue.
#include <cstdint>

#include "foundation/save/SaveData.h"

namespace lf {

class PlayData : public SaveRecord<PlayData> {
public:
    std::string Key() const override { return "PlayData"; }
    void Init() override {}

    int32_t CurrentStreak() const { return _currentStreak; }
    int32_t CurrentLevel() const { return _currentLevel; }
    int32_t CurrentLevelAds() const { return _currentLevelAds; }
    // Each setter saves.
    void SetCurrentStreak(int32_t value) { SetAndSave(_currentStreak, value); }
    void SetCurrentLevel(int32_t value) { SetAndSave(_currentLevel, value); }
    void SetCurrentLevelAds(int32_t value) { SetAndSave(_currentLevelAds, value); }

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("CurrentStreak", self._currentStreak);
        field("CurrentLevel", self._currentLevel);
        field("CurrentLevelAds", self._currentLevelAds);
    }

private:
    void SetAndSave(int32_t& member, int32_t value) {
        member = value;
        Save();
    }

    int32_t _currentStreak = 0;
    int32_t _currentLevel = 1;
    int32_t _currentLevelAds = 1;
};

}  // namespace lf
