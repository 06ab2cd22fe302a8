/*
 * Pins down the rules that decide whether an ad may appear, from the parsed configuration up to
 * two interstitial placements. The configuration tests query plain records; of these only the
 * memory gate needs a ServicesWorld, because its answer depends on the memory set there. The two
 * policy tests are tables: each row overrides a few defaults of a local Case, the loop copies the
 * row into the world's facts and memory, builds a config and a placement, and compares CanShowAd
 * with the expected answer. The game clock is run to ten seconds before each loop and not moved
 * inside it, so the rows of a table share one point in time.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/data/Json.h"
#include "game/services/ServicesWorld.h"
#include "services/ads/AdConfig.h"
#include "services/ads/AdNetworkData.h"
#include "services/ads/Fake_InterstitialAd.h"
#include "services/ads/Max_InterstitialAd.h"

namespace lf {
namespace {

// The result holds a single preset of type Normal, so a query for another type finds nothing, and
// all other fields keep the AdConfig defaults. A row reads as first level, last level, value: {5,
// 20, 60} answers 60 at level 7.
AdConfig WithPreset(std::vector<AdCoolDownConfig> coolDowns, std::vector<AdReplayCountConfig> replays) {
    AdConfig config;
    config.configPresets = std::vector<AdConfigPreset>{{PresetType::Normal, std::move(coolDowns), std::move(replays)}};
    return config;
}

TEST(AdConfig, ATextKeepsTheDefaultsOfEveryKeyItLeavesOut) {
    // The unknown key holds an array on purpose: keys the record does not know are skipped
    // whatever their type, while a known key of the wrong type throws, as the loop below checks.
    const AdConfig config = AdConfig::FromJsonText(R"({"adCoolDown": 20, "unknownKey": [1, 2]})");
    EXPECT_EQ(config.adCoolDown, 20);
    EXPECT_EQ(config.interAdLevelStart, 6);
    EXPECT_EQ(config.adBreakReward, "CoinToken,10");
    EXPECT_FALSE(config.configPresets.has_value());
    ASSERT_TRUE(config.adMemoryRequires.has_value());
    ASSERT_EQ(config.adMemoryRequires->size(), 5u);
    EXPECT_EQ((*config.adMemoryRequires)[2].placementType, PlacementType::RewardedAd);
    EXPECT_EQ((*config.adMemoryRequires)[2].preloadRequire, 2048);
    // A value of the wrong type, or no object at all, does not parse.
    for (const char* text : {R"({"adCoolDown": "20"})", R"({"skipAd": 1})", "[]", "{", R"({"configPresets": 3})"})
        EXPECT_THROW(AdConfig::FromJsonText(text), JsonError) << text;
    // Written and read back, a record is the same.
    const AdConfig again = AdConfig::FromJson(config.ToJson());
    // Equality is judged on the dumped text, so a field takes part only if ToJson writes it.
    EXPECT_EQ(again.ToJson().Dump(), config.ToJson().Dump());
}

TEST(AdConfig, TheMemoryGateReadsTheRowOfTheFormat) {
    test::ServicesWorld world;
    const AdConfig config;
    struct Case {
        int32_t memory;
        PlacementType type;
        bool show, preload;
    };
    // The same memory can pass one gate and fail the other: at 1500 a rewarded ad may show but not
    // preload, since its default row asks 2048 for preloading, while a banner passes both.
    const Case cases[] = {
        {1000, PlacementType::Interstitial, false, false},
        {1500, PlacementType::Banner, true, true},
        {1500, PlacementType::RewardedAd, true, false},
        {1600, PlacementType::OpenAd, true, true},
        {0, PlacementType::RewardedAd, true, true},  // reads as 9999
        {100, PlacementType::None, true, true},      // no row: allowed
    };
    for (const Case& c : cases) {
        // The config is built once, before the loop, so these rows hold only if the gate looks up
        // the memory at each call instead of keeping the figure it first saw.
        world.SetMemory(c.memory);
        EXPECT_EQ(config.IsAdEnable(c.type), c.show) << c.memory << " " << PlacementTypeName(c.type);
        EXPECT_EQ(config.CanPreloadAd(c.type), c.preload) << c.memory << " " << PlacementTypeName(c.type);
    }
    // Having no table at all opens the gate just as a missing row does, even with a memory of 1.
    AdConfig noTable;
    noTable.adMemoryRequires.reset();
    world.SetMemory(1);
    EXPECT_TRUE(noTable.IsAdEnable(PlacementType::Interstitial));
}

TEST(AdConfig, PresetRowsAreInclusiveAndTheFirstMatchWins) {
    // The rows overlap so that their order matters. Level 3 lies in the first and third rows and
    // gets 9999999; level 4 lies in the second and third and gets 120, not 30. Swapping rows
    // therefore changes the policy.
    const AdConfig config = WithPreset({{0, 3, 9999999}, {4, 99999999, 120}, {0, 10, 30}}, {{5, 20, 60}});
    EXPECT_EQ(config.GetInterstitialAdCoolDown(3, PresetType::Normal), 9999999);
    EXPECT_EQ(config.GetInterstitialAdCoolDown(4, PresetType::Normal), 120);
    EXPECT_EQ(config.GetInterstitialAdReplayCount(7, PresetType::Normal), 60);
    // Three different gaps give the same empty answer: a level outside the rows (4 is below 5), a
    // preset type that is not there, and a config without presets.
    EXPECT_EQ(config.GetInterstitialAdReplayCount(4, PresetType::Normal), std::nullopt);
    EXPECT_EQ(config.GetInterstitialAdCoolDown(4, PresetType::IAP), std::nullopt);
    EXPECT_EQ(AdConfig().GetInterstitialAdCoolDown(4, PresetType::Normal), std::nullopt);
}

TEST(AdNetworkData, DelaysByFormatWithAFallbackForOthers) {
    const AdNetworkData data;
    EXPECT_EQ(data.GetDelay(PlacementType::RewardedAd), 5000);
    EXPECT_EQ(data.GetDelay(PlacementType::Interstitial), 2000);
    EXPECT_EQ(data.GetDelay(PlacementType::Banner), 0);
    // The cast brings in a value beyond the three formats above, and it gets 500 where a banner
    // gets 0; a delay of 0 is thus a real setting, not a sign of a missing one.
    EXPECT_EQ(data.GetDelay(static_cast<PlacementType>(64)), 500);
}

// The interstitial policy: every test in its order, with all others passing unless the case says otherwise.
TEST(InterstitialPolicy, AllowsOnlyWhenEveryRuleHolds) {
    test::ServicesWorld world;
    world.Run(10);  // ten seconds of game time since the start
    struct Case {
        const char* what = "";
        int32_t level = 8, day = 3, replayTotal = 5, replayLevel = 5;
        std::string source = {};
        bool ads = true;
        int32_t memory = 4096;
        int32_t coolDown = 5;
        bool preset = true;
        bool eachLevel = false;
        float blockedFor = 0;
        bool allowed = true;
    };
    // The defaults describe a player who passes, so a refused row shows the effect of the fields
    // it names. Level 8 is past the general start of 6 but short of the later start for losses and
    // replays: inter_lose_replay is refused at 8 and passes at 10. With ten seconds gone, a
    // cool-down of 10 is over and one of 11 is not.
    const Case cases[] = {
        {.what = "everything holds"},
        {.what = "ads removed", .ads = false, .allowed = false},
        {.what = "too little memory", .memory = 1000, .allowed = false},
        {.what = "level below the start", .level = 5, .allowed = false},
        {.what = "level at the start", .level = 6},
        {.what = "cool-down not over", .coolDown = 11, .allowed = false},
        {.what = "cool-down just over", .coolDown = 10},
        {.what = "too few replays in all", .replayTotal = 2, .allowed = false},
        {.what = "a loss below its start", .source = "inter_lose_replay", .allowed = false},
        {.what = "a pause loss below its start", .source = "inter_pause_lose_home", .allowed = false},
        {.what = "a replay below its start", .source = "inter_replay_ingame", .allowed = false},
        {.what = "a loss from its start", .level = 10, .source = "inter_lose_replay"},
        {.what = "a source that is neither", .source = "Replay_upper"},
        {.what = "days not reached", .day = 0, .allowed = false},
        {.what = "replays of the level ignored", .replayLevel = 0},
        {.what = "replays of the level counted", .replayLevel = 0, .eachLevel = true, .allowed = false},
        {.what = "replays of the level reached", .replayLevel = 2, .eachLevel = true},
        {.what = "no preset for the level", .preset = false, .allowed = false},
        {.what = "blocked", .blockedFor = 1, .allowed = false},
    };
    for (const Case& c : cases) {
        AdConfig config = WithPreset({{0, 1000, c.coolDown}}, {{0, 1000, 2}});
        // These rows end at level 5 while the case plays level 8, so both lookups come back empty.
        // An empty lookup refuses the ad; it does not mean "no limit".
        if (!c.preset) config = WithPreset({{0, 5, c.coolDown}}, {{0, 5, 2}});
        config.replayCountFree = 3;
        // Together with the replay minimum of 3, this puts the table's figures on both sides of
        // the limits: 2 replays in all and day 0 fall short, 5 replays and day 3 do not.
        config.interAdDayStart = 1;
        config.useReplayCountEachLevel = c.eachLevel;
        test::ProgressFacts& facts = *world.facts;
        facts.level = c.level;
        facts.replayTotal = c.replayTotal;
        facts.replayLevel = c.replayLevel;
        facts.day = c.day;
        facts.ads = c.ads;
        world.SetMemory(c.memory);
        Max_InterstitialAd placement(config, "inter-unit");
        // One second of blocking is enough, because no game time passes before the check.
        if (c.blockedFor > 0) placement.BlockAd(Seconds(c.blockedFor));
        EXPECT_EQ(placement.CanShowAd(c.source), c.allowed) << c.what;
    }
}

// The simulated network's interstitial: enough levels since its last show stand in for the cool-down, replays
// and trips home are held back below their start level, and there is no memory test.
TEST(SimulatedInterstitialPolicy, LevelsSinceTheLastShowOrItsCoolDownAllowIt) {
    test::ServicesWorld world;
    world.Run(10);
    struct Case {
        const char* what = "";
        int32_t level = 8;
        float lastShowLevel = 0;
        int32_t coolDown = 100;
        std::string source = {};
        bool ads = true;
        int32_t memory = 4096;
        float blockedFor = 0;
        bool allowed = true;
    };
    // Level 8 after a show at level 0 passes although 100 seconds are not over. A show at level 7
    // leaves a gap of one, and then time decides: ten seconds satisfy a cool-down of 5 but not one
    // of 100.
    const Case cases[] = {
        {.what = "enough levels since the last show"},
        {.what = "neither enough levels nor time", .lastShowLevel = 7, .allowed = false},
        {.what = "time without enough levels", .lastShowLevel = 7, .coolDown = 5},
        {.what = "a replay below its start", .source = "inter_replay_ingame", .allowed = false},
        {.what = "going home below its start", .source = "inter_pause_lose_home", .allowed = false},
        {.what = "a loss alone is neither", .source = "inter_lose"},
        {.what = "a replay from its start", .level = 10, .source = "inter_replay_ingame"},
        {.what = "below the first level", .level = 5, .allowed = false},
        {.what = "ads removed", .ads = false, .allowed = false},
        {.what = "no memory test", .memory = 1000},
        {.what = "blocked", .blockedFor = 1, .allowed = false},
    };
    for (const Case& c : cases) {
        AdConfig config = WithPreset({{0, 1000, c.coolDown}}, {{0, 1000, 0}});
        // Unlike the loop above, this one sets no replay or day facts; they stay as the world
        // created them.
        world.facts->level = c.level;
        world.facts->ads = c.ads;
        world.SetMemory(c.memory);
        Fake_InterstitialAd placement(config);
        placement.SetLastShowLevel(c.lastShowLevel);
        if (c.blockedFor > 0) placement.BlockAd(Seconds(c.blockedFor));
        EXPECT_EQ(placement.CanShowAd(c.source), c.allowed) << c.what;
    }
}

}  // namespace
}  // namespace lf
