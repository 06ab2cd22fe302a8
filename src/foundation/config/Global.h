#pragma once
// Short access to the game's own configuration keys, each with its default, and to the saved progress that
// many rooms read (current level, streak, first start). Most values are read afresh on every use; the theme
// and the coin amounts are cached until UpdateConfig, and the life settings and difficulty marks are read
// once, the first time Global is used in a world, so remote values for them take effect at the next start.
#include <cstdint>
#include <string>

#include "engine/data/DateTime.h"

namespace lf {

class Global {
public:
    // Cached; the setters overwrite the cache (-1 makes the next read fetch the value again).
    static int32_t GameTheme();
    static void SetGameTheme(int32_t value);
    static int64_t CoinPerEnemy();
    static void SetCoinPerEnemy(int64_t value);
    static int64_t CoinPerTireTower();
    static void SetCoinPerTireTower(int64_t value);
    static int64_t CoinPerBoss();
    static void SetCoinPerBoss(int64_t value);
    // Reads the theme and the three coin amounts again, after remote configuration arrived.
    static void UpdateConfig();

    // Read on each use.
    static int32_t UpgradePercent();  // percent per upgrade level
    static int32_t MoverSpeed();      // tenths of a unit per second
    static int32_t LevelStartReview();
    static int32_t LevelCoolDownReview();
    static int32_t FreeGemPerDay();
    static int32_t BonusCoinPerDay();
    static int32_t FreeGemPerAd();
    static int32_t TutorialMode();
    static int32_t RewardTutorial();
    static bool KeepSolider();  // key "KeepSoldier"
    static int32_t UpgradeClick();
    static bool EndlessModeEnabled();
    static int32_t UIVersion();
    static int32_t EndlessMode_LevelUnlock();
    static int32_t EndlessMode_ReplayCountUnlock();

    // Read once.
    static int32_t MaxLife();
    static int32_t DurationHeal();  // seconds to regain one life
    static bool EnabledLife();
    static int32_t RefillPrice();
    static const std::string& DiffLevelConfig();
    // The difficulty mark of a level, 0 for a level without one. "LevelDiffConfig" is read as entries
    // "level:mark" separated by ";" on first use; a later entry for a level wins, malformed ones are skipped.
    static int32_t GetDiffLevel(int32_t level);

    // The upgrade price texts of the current level, set by the level builder.
    static const std::string& PriceLevel1();
    static void SetPriceLevel1(std::string value);
    static const std::string& PriceLevel2();
    static void SetPriceLevel2(std::string value);
    // A level text that the level builder plays instead of the current level when not empty.
    static const std::string& CurrentLevelData();
    static void SetCurrentLevelData(std::string value);

    // Saved progress. Each setter saves its record; setting the main level also sets the revenue base for
    // that level and tells the hook.
    static int32_t CurrentMainLevel();
    static void SetCurrentMainLevel(int32_t value);
    static int32_t CurrentLevelAds();
    static void SetCurrentLevelAds(int32_t value);
    static int32_t CurrentStreak();
    static void SetCurrentStreak(int32_t value);
    // The first start, local time; set to now (and saved) on the first read that finds none.
    static DateTime StartDate();
};

}  // namespace lf
