/*
 * Keeps one GlobalState per engine world and routes the static accessors through it. State() runs
 * the read-once set-up on first use, and the helpers Int, Long, Bool and Records call it before
 * their own work, so those values are fixed before another key is read through Global. The theme
 * and coin amounts are then fetched lazily into the state, other keys go to ConfigValue on each
 * read, and saved progress passes straight to the save records.
 */
#include "foundation/config/Global.h"

#include <map>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "foundation/config/ConfigHooks.h"
#include "foundation/config/ConfigParsing.h"
#include "foundation/config/ConfigValue.h"
#include "foundation/save/SaveClock.h"
#include "foundation/save/SavePackage.h"

namespace lf {
namespace {

// Marks a cached value that has not been fetched. A key configured as -1 is therefore fetched
// again on each read.
constexpr int32_t Unread = -1;

struct GlobalState {
    bool setUp = false;
    int32_t gameTheme = Unread;
    int64_t coinPerEnemy = Unread;
    int64_t coinPerTireTower = Unread;
    int64_t coinPerBoss = Unread;
    std::string priceLevel1 = "50";
    std::string priceLevel2 = "75";
    int32_t maxLife = 0;
    int32_t durationHeal = 0;
    bool enabledLife = false;
    int32_t refillPrice = 0;
    std::string diffLevelConfig;
    // No value means not parsed yet; an empty map means parsed without a usable entry. The
    // difference keeps the parse and its warnings from repeating.
    std::optional<std::map<int32_t, int32_t>> diffLevel;
    std::string currentLevelData;
};

void ReadOnceValues(GlobalState& state);

// The world's state. Its set-up runs on the first use of any member, as the read-once values expect.
GlobalState& State() {
    GlobalState& state = Engine::Current().Static<GlobalState>();
    if (!state.setUp) {
        // Set before the read, because ReadOnceValues calls Int and Bool, which call State again;
        // setting it afterwards would recurse without end.
        state.setUp = true;
        ReadOnceValues(state);
    }
    return state;
}

int32_t Int(const char* key, const char* defaultValue = ConfigValue::EMPTY) {
    State();
    return ConfigValue(key, defaultValue).GetInt();
}
int64_t Long(const char* key) {
    State();
    return ConfigValue(key, ConfigValue::EMPTY).GetLong();
}
bool Bool(const char* key, const char* defaultValue = ConfigValue::EMPTY) {
    State();
    return ConfigValue(key, defaultValue).GetBool();
}

// Calls State first so that the read-once values are taken even when saved progress is the first
// thing asked of Global.
SavePackage& Records() {
    State();
    return SavePackage::Default();
}

void ReadOnceValues(GlobalState& state) {
    state.maxLife = Int("MaxLife");
    state.durationHeal = Int("DurationHealLife");
    state.enabledLife = Bool("Enabled_Life");
    state.refillPrice = Int("RefillLifePrice");
    state.diffLevelConfig = ConfigValue("LevelDiffConfig", ConfigValue::EMPTY).GetString();
}

// Splits on ";" and then on the colon inside an entry: "3:1;5:2;3:4" gives level 3 the mark 4 and
// level 5 the mark 2.
std::map<int32_t, int32_t> ParseDiffLevels(std::string_view config) {
    std::map<int32_t, int32_t> marks;
    while (true) {
        const size_t end = config.find(';');
        // When no ";" is left, end is npos and substr takes the whole rest as the last entry.
        const std::string_view entry = config.substr(0, end);
        const size_t colon = entry.find(':');
        std::optional<int32_t> level, mark;
        // Exactly one colon is required, so "1:2:3" leaves both numbers unset and is skipped with
        // a warning.
        if (colon != std::string_view::npos && entry.find(':', colon + 1) == std::string_view::npos) {
            level = TryParseInt32(entry.substr(0, colon));
            mark = TryParseInt32(entry.substr(colon + 1));
        }
        // An empty entry, such as the one after a trailing ";", is passed over without a warning.
        if (level && mark)
            marks[*level] = *mark;
        else if (!entry.empty())
            Log::Warning("Global: skipped the difficulty entry \"{}\" of LevelDiffConfig", entry);
        // Must come before the removal: npos + 1 wraps to 0, which would remove nothing and repeat
        // the last entry forever.
        if (end == std::string_view::npos) break;
        config.remove_prefix(end + 1);
    }
    return marks;
}

}  // namespace

int32_t Global::GameTheme() {
    GlobalState& state = State();
    // A value put in by SetGameTheme counts as fetched, so the key is not consulted again until
    // UpdateConfig runs or -1 is set.
    if (state.gameTheme == Unread) state.gameTheme = Int("GameTheme");
    return state.gameTheme;
}
void Global::SetGameTheme(int32_t value) { State().gameTheme = value; }

int64_t Global::CoinPerEnemy() {
    GlobalState& state = State();
    if (state.coinPerEnemy == Unread) state.coinPerEnemy = Long("CoinPerEnemy");
    return state.coinPerEnemy;
}
void Global::SetCoinPerEnemy(int64_t value) { State().coinPerEnemy = value; }

int64_t Global::CoinPerTireTower() {
    GlobalState& state = State();
    if (state.coinPerTireTower == Unread) state.coinPerTireTower = Long("CoinPerTireTower");
    return state.coinPerTireTower;
}
void Global::SetCoinPerTireTower(int64_t value) { State().coinPerTireTower = value; }

int64_t Global::CoinPerBoss() {
    GlobalState& state = State();
    if (state.coinPerBoss == Unread) state.coinPerBoss = Long("CoinPerBoss");
    return state.coinPerBoss;
}
void Global::SetCoinPerBoss(int64_t value) { State().coinPerBoss = value; }

// Fetches without looking at the cached values, so a theme or amount placed by a setter is
// overwritten here. The life settings and difficulty marks stay as they were.
void Global::UpdateConfig() {
    GlobalState& state = State();
    state.gameTheme = Int("GameTheme");
    state.coinPerEnemy = Long("CoinPerEnemy");
    state.coinPerTireTower = Long("CoinPerTireTower");
    state.coinPerBoss = Long("CoinPerBoss");
}

// Defaults are passed as texts and parsed by ConfigValue on each read; a key listed without one
// uses EMPTY.
int32_t Global::UpgradePercent() { return Int("UpgradePercent", "5"); }
int32_t Global::MoverSpeed() { return Int("MoverSpeed", "30"); }
int32_t Global::LevelStartReview() { return Int("LevelStartReview"); }
int32_t Global::LevelCoolDownReview() { return Int("LevelCoolDownReview"); }
int32_t Global::FreeGemPerDay() { return Int("FreeGemPerDay"); }
int32_t Global::BonusCoinPerDay() { return Int("BonusCoinPerDay"); }
int32_t Global::FreeGemPerAd() { return Int("FreeGemPerAd"); }
int32_t Global::TutorialMode() { return Int("TutorialMode"); }
int32_t Global::RewardTutorial() { return Int("RewardTutorial"); }
bool Global::KeepSolider() { return Bool("KeepSoldier"); }
int32_t Global::UpgradeClick() { return Int("UpgradeClick"); }
bool Global::EndlessModeEnabled() { return Bool("EndlessMode_Enable", "false"); }
int32_t Global::UIVersion() { return Int("UIVersion", "0"); }
int32_t Global::EndlessMode_LevelUnlock() { return Int("EndlessMode_LevelUnlock", "2"); }
int32_t Global::EndlessMode_ReplayCountUnlock() { return Int("EndlessMode_ReplayCountUnlock", "20"); }

int32_t Global::MaxLife() { return State().maxLife; }
int32_t Global::DurationHeal() { return State().durationHeal; }
bool Global::EnabledLife() { return State().enabledLife; }
int32_t Global::RefillPrice() { return State().refillPrice; }
const std::string& Global::DiffLevelConfig() { return State().diffLevelConfig; }

int32_t Global::GetDiffLevel(int32_t level) {
    GlobalState& state = State();
    // The configuration text is not written again after set-up, so the parsed map cannot fall out
    // of step with it.
    if (!state.diffLevel) state.diffLevel = ParseDiffLevels(state.diffLevelConfig);
    auto it = state.diffLevel->find(level);
    return it == state.diffLevel->end() ? 0 : it->second;
}

// The reference points into the world's state, so a later set changes the text seen through it.
// Copy the string to hold on to an earlier price.
const std::string& Global::PriceLevel1() { return State().priceLevel1; }
void Global::SetPriceLevel1(std::string value) { State().priceLevel1 = std::move(value); }
const std::string& Global::PriceLevel2() { return State().priceLevel2; }
void Global::SetPriceLevel2(std::string value) { State().priceLevel2 = std::move(value); }
const std::string& Global::CurrentLevelData() { return State().currentLevelData; }
void Global::SetCurrentLevelData(std::string value) { State().currentLevelData = std::move(value); }

int32_t Global::CurrentMainLevel() { return Records().playData->CurrentLevel(); }

// The level and the revenue base are handed to their records before the hook runs, so a hook that
// reads progress back finds the new level. An unset hook is skipped.
void Global::SetCurrentMainLevel(int32_t value) {
    Records().playData->SetCurrentLevel(value);
    Records().upgradeData->SetRevenueBase(value);
    if (const auto& hook = ConfigHooks::Current().onCurrentMainLevelSet) hook(value);
}

int32_t Global::CurrentLevelAds() { return Records().playData->CurrentLevelAds(); }
void Global::SetCurrentLevelAds(int32_t value) { Records().playData->SetCurrentLevelAds(value); }
int32_t Global::CurrentStreak() { return Records().playData->CurrentStreak(); }
void Global::SetCurrentStreak(int32_t value) { Records().playData->SetCurrentStreak(value); }

DateTime Global::StartDate() {
    TrackingData& tracking = *Records().trackingData;
    // A default-built DateTime stands for no start recorded. Once a date is stored, later reads
    // return it unchanged.
    if (tracking.StartDate() == DateTime()) tracking.SetStartDate(SaveClock::LocalNow());
    return tracking.StartDate();
}

}  // namespace lf
