#pragma once
// The tracking counters that analytics events and the ad policy read: how the level was entered, play, lose
// and exit indexes, streaks, replay counts, active days and the soldiers kept for the level, each stored in the
// key-value store as soon as it is set; and a few values of the current run kept in memory only.
#include <cstdint>
#include <string>

namespace lf {

class PlayerDataTracker {
public:
    static constexpr const char* PLAY_TYPE = "play_type";
    static constexpr const char* LOOP_LEVEL = "loop_level";
    static constexpr const char* PLAY_INDEX = "play_index";
    static constexpr const char* LOSE_INDEX = "lose_index";
    static constexpr const char* REPLAY_COUNT_SHOW_AD = "replay_count_show_ad";
    static constexpr const char* REPLAY_COUNT_TOTAL = "replay_count_total";
    static constexpr const char* ACTION_SEQ = "action_seq";
    static constexpr const char* EXIT_INDEX = "exit_index";
    static constexpr const char* ACTIVE_DAY = "active_day";
    static constexpr const char* WIN_STREAK = "win_streak";
    static constexpr const char* LOSE_STREAK = "lose_streak";
    static constexpr const char* TIME_START_LEVEL = "time_start_level";
    static constexpr const char* VIDEOBAR_OPEN_INDEX = "video_bar_open_index";
    static constexpr const char* DAILYREWARD_OPEN_INDEX = "daily_reward_open_index";
    static constexpr const char* VIDEOBAR_START_INDEX = "video_bar_start_index";
    static constexpr const char* AMOUNT_SOLDIER_PLUS = "amount_solider_add";  // stored so spelt
    static constexpr const char* LAST_DAY = "LASTDAY";

    // "start", "home" or "replay": how the current level was entered.
    static std::string PlayType();
    static void SetPlayType(const std::string& value);
    // The level built when the level list looped past its end, else -1; 0 after a win.
    static int32_t LoopLevel();
    static void SetLoopLevel(int32_t value);
    static int32_t PlayIndex();
    static void SetPlayIndex(int32_t value);
    static int32_t LoseIndex();
    static void SetLoseIndex(int32_t value);
    static int32_t ReplayCountShowAd();
    static void SetReplayCountShowAd(int32_t value);
    static int32_t ReplayCountTotal();
    static void SetReplayCountTotal(int32_t value);
    static std::string ActionSeq();
    static void SetActionSeq(const std::string& value);
    static int32_t ExitIndex();
    static void SetExitIndex(int32_t value);
    // The streak setters also set the common properties "win_streak_n" and "lose_streak_n".
    static int32_t WinStreak();
    static void SetWinStreak(int32_t value);
    static int32_t LoseStreak();
    static void SetLoseStreak(int32_t value);
    // Game time in seconds when the current run started.
    static float TimeStartLevel();
    static void SetTimeStartLevel(float value);
    static int32_t VideoBarOpenIndex();
    static void SetVideoBarOpenIndex(int32_t value);
    static int32_t DailyRewardOpenIndex();
    static void SetDailyRewardOpenIndex(int32_t value);
    static int32_t VideoBarStartIndex();
    static void SetVideoBarStartIndex(int32_t value);
    // Bonus soldiers kept for the current level, added to the squad by the level builds.
    static int32_t AmountSoldierPlus();
    static void SetAmountSoldierPlus(int32_t value);
    static std::string LastDay();
    static void SetLastDay(const std::string& value);

    // The number of distinct calendar days on which this was asked, the first being 0.
    static int32_t GetActiveDay();

    // In memory only, lost when the application ends. The lower-case defeat cause of the last lost run.
    static const std::string& LoseReason();
    static void SetLoseReason(std::string value);
    // The current level's destructible lane objects placed, and those destroyed.
    static int32_t ItemsTotal();
    static void SetItemsTotal(int32_t value);
    static int32_t ItemsCleared();
    static void SetItemsCleared(int32_t value);
    // The last resource event's placement detail and spend reason.
    static const std::string& PlacementDetail();
    static void SetPlacementDetail(std::string value);
    static const std::string& ResourceSpendReason();
    static void SetResourceSpendReason(std::string value);
    static const std::string& FeaturePlacement();
    static void SetFeaturePlacement(std::string value);
    static const std::string& FeatureOpenType();
    static void SetFeatureOpenType(std::string value);
    // A level or the endless track is about to be built: no lose reason, no items counted.
    static void ResetRunItems();
};

}  // namespace lf
