// The outside services as a whole game meets them: what their stand-ins are told, hostile remote values, and
// what the log shows with logging on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "engine/scene/Engine.h"
#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "level/builder/RemoteLevelLoader.h"
#include "play/GameFolderTest.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TallyhubManager.h"
#include "shell/debug/DebugConsole.h"
#include "shell/debug/DebugConsoleInitializer.h"
#include "shell/startup/App.h"
#include "shell/startup/GameOptions.h"
#include "support/LoopbackPushServer.h"

namespace lf {
namespace {

using namespace std::chrono_literals;

class ServicesPlayTest : public test::GameFolderTest {
protected:
    void TearDown() override {
        Log::SetSink({});
        Log::SetEnabled(false);
        test::GameFolderTest::TearDown();
    }

    // Lines the game logs from now on.
    std::vector<std::string>& CaptureLog() {
        Log::SetSink([this](LogLevel, std::string_view line) {
            std::lock_guard lock(_mutex);
            _lines.emplace_back(line);
        });
        return _lines;
    }

    void StoreBeforeStart(const std::string& key, int32_t value) {
        std::filesystem::create_directories(folder);
        KeyValueStore store(folder);
        store.SetInt(key, value);
        store.Flush();
    }

    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = folder + "-" + name;
        std::ofstream(path) << text;
        _files.push_back(path);
        return path;
    }

    ~ServicesPlayTest() override {
        for (const std::string& file : _files) std::filesystem::remove(file);
    }

    std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _files;
};

Json Sent(Driver& driver) { return Json::Parse(driver.Execute("sent")).At("sent"); }

// The level events of both analytics services, as "service name", in the order they were sent.
std::vector<std::string> LevelEvents(const Json& sent) {
    std::vector<std::string> names;
    for (const Json& item : sent.AsArray()) {
        const std::string& name = item.At("name").AsString();
        if (name.find("level") != std::string::npos || name.find("LEVEL") != std::string::npos)
            names.push_back(item.At("service").AsString() + " " + name);
    }
    return names;
}

const Json& Values(const Json& sent, const std::string& service, const std::string& name) {
    for (const Json& item : sent.AsArray())
        if (item.At("service").AsString() == service && item.At("name").AsString() == name) return item.At("values");
    throw std::runtime_error("nothing sent as " + service + " " + name);
}

// Each expected value of an event, by key; the rest of its values are the common properties.
void ExpectValues(const Json& values, const std::vector<std::pair<std::string, Json>>& expected, const char* what) {
    for (const auto& [key, value] : expected) {
        const Json* actual = values.Find(key);
        ASSERT_NE(actual, nullptr) << what << ": no " << key;
        EXPECT_EQ(actual->Dump(), value.Dump()) << what << ": " << key;
    }
}

TEST_F(ServicesPlayTest, AWonAndALostLevelAreTrackedInOrder) {
    setenv("LANEFIRE_EVENT_ENDPOINT", "https://127.0.0.1:9/push", 1);  // nothing listens there
    setenv("LANEFIRE_EVENT_API_KEY", "play-test-key", 1);
    Driver driver(Options());
    driver.Execute("step 8");
    Sent(driver);
    // The run's start as match control announces it, then the end boss's fall.
    EventManager::Raise(LevelCreatedEvent{});
    driver.Execute("step 2");
    EventManager::Raise(GameFinishEvent{true, DefeatCause::Unknown, 100, true});
    driver.Execute("step 1");
    const Json won = Sent(driver);
    EventManager::Raise(LevelCreatedEvent{});
    driver.Execute("step 1");
    EventManager::Raise(GameFinishEvent{false, DefeatCause::Enemy, 37, true});
    driver.Execute("step 1");
    const Json lost = Sent(driver);
    unsetenv("LANEFIRE_EVENT_ENDPOINT");
    unsetenv("LANEFIRE_EVENT_API_KEY");

    const std::vector<std::string> wonOrder = {"app_analytics level_start",   "app_analytics START_LEVEL_001",
                                               "events level_start",          "app_analytics level_end",
                                               "app_analytics WIN_LEVEL_001", "events level_end"};
    EXPECT_EQ(LevelEvents(won), wonOrder);
    // The win moved the player on to level 2.
    const std::vector<std::string> lostOrder = {"app_analytics level_start",    "app_analytics START_LEVEL_002",
                                                "events level_start",           "app_analytics level_end",
                                                "app_analytics LOSE_LEVEL_002", "events level_end"};
    EXPECT_EQ(LevelEvents(lost), lostOrder);

    ExpectValues(Values(won, "app_analytics", "level_start"), {{"level", "1"}, {"level_mode", "Tracking_Level"}},
                 "start");
    ExpectValues(Values(won, "events", "level_start"),
                 {{"level", 1},
                  {"loop_by", -1},  // the level list has not looped
                  {"play_type", "start"},
                  {"play_index", 1},
                  {"lose_index", 0},
                  {"mode", "Tracking_Level"},
                  {"current_mode", Json::MakeArray({"Normal"})}},
                 "start");
    ExpectValues(Values(won, "app_analytics", "level_end"),
                 {{"level", "1"}, {"level_mode", "Tracking_Level"}, {"success", "True"}, {"level_progress", 20}},
                 "won");
    ExpectValues(Values(won, "events", "level_end"),
                 {{"current_level", 1}, {"mode", "Tracking_Level"}, {"result", "True"}, {"reason", ""}}, "won");
    ExpectValues(Values(lost, "app_analytics", "level_end"), {{"success", "False"}, {"level_progress", 8}},
                 "lost");  // 37 % in steps of 5, rounded up
    ExpectValues(Values(lost, "events", "level_end"), {{"current_level", 2}, {"result", "False"}, {"reason", "enemy"}},
                 "lost");
    // The event's own values follow the common properties in the order the tracker gave them.
    const Json::Object& members = Values(lost, "events", "level_end").AsObject();
    std::vector<std::string> tail;
    for (size_t i = members.size() - 11; i < members.size(); ++i) tail.push_back(members[i].first);
    EXPECT_EQ(tail,
              (std::vector<std::string>{"loop_by", "play_type", "mode", "play_index", "lose_index", "play_duration",
                                        "total_items", "cleared_items", "action_seq", "result", "reason"}));
    EXPECT_NE(driver.Execute("state").find(R"("failures":0)"), std::string::npos);
}

// The event client itself uploads the level events, each with its values and the common properties, to an HTTPS
// server on this machine that it trusts through the build's extra authority.
TEST_F(ServicesPlayTest, TheEventClientUploadsAWonAndALostLevelOverHttps) {
    const std::string certificates = folder + "-tls";
    std::filesystem::create_directories(certificates);
    const test::Identity identity = test::MakeIdentity(certificates, "events");
    test::PushServer server(identity);
    setenv("LANEFIRE_CA_FILE", identity.authority.c_str(), 1);
    setenv("LANEFIRE_EVENT_ENDPOINT", server.Endpoint().c_str(), 1);
    setenv("LANEFIRE_EVENT_API_KEY", "play-test-key", 1);
    std::vector<Json> lines;
    {
        Driver driver(Options());
        driver.Execute("step 8");
        EventManager::Raise(LevelCreatedEvent{});
        driver.Execute("step 1");
        EventManager::Raise(GameFinishEvent{true, DefeatCause::Unknown, 100, true});
        driver.Execute("step 1");
        EventManager::Raise(LevelCreatedEvent{});
        driver.Execute("step 1");
        EventManager::Raise(GameFinishEvent{false, DefeatCause::Boss, 55, true});
        // The client's flushes and time-outs run on the real clock.
        auto levelEnds = [&] {
            size_t count = 0;
            for (const auto& received : server.ReceivedSoFar())
                for (size_t at = received.body.find("\"level_end\""); at != std::string::npos;
                     at = received.body.find("\"level_end\"", at + 1))
                    ++count;
            return count;
        };
        for (auto until = std::chrono::steady_clock::now() + 20s;
             levelEnds() < 2 && std::chrono::steady_clock::now() < until;) {
            driver.Execute("step 0.1");
            std::this_thread::sleep_for(20ms);
        }
        for (const auto& received : server.ReceivedSoFar()) {
            EXPECT_EQ(received.apiKey, "play-test-key");
            size_t start = 0;
            for (size_t end; (end = received.body.find('\n', start)) != std::string::npos; start = end + 1)
                lines.push_back(Json::Parse(received.body.substr(start, end - start)));
        }
        driver.Execute("quit");
    }
    unsetenv("LANEFIRE_CA_FILE");
    unsetenv("LANEFIRE_EVENT_ENDPOINT");
    unsetenv("LANEFIRE_EVENT_API_KEY");
    std::filesystem::remove_all(certificates);

    std::vector<const Json*> levels;
    for (const Json& line : lines)
        if (const Json* name = line.Find("event_name"); name && name->AsString().rfind("level_", 0) == 0)
            levels.push_back(&line);
    ASSERT_EQ(levels.size(), 4u);
    const std::pair<const char*, std::vector<std::pair<std::string, Json>>> expected[] = {
        {"level_start", {{"level", 1}, {"play_type", "start"}, {"mode", "Tracking_Level"}, {"current_level", 1}}},
        {"level_end", {{"current_level", 1}, {"result", "True"}, {"reason", ""}, {"ua_network", "Unattributed"}}},
        {"level_start", {{"level", 2}, {"lose_index", 0}, {"current_level", 2}}},
        {"level_end", {{"current_level", 2}, {"result", "False"}, {"reason", "boss"}, {"win_streak_n", 1}}},
    };
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i]->At("event_name").AsString(), expected[i].first) << i;
        ExpectValues(*levels[i], expected[i].second, expected[i].first);
    }
}

// A remote file of values meant to break things: the game stays playable, in this start and the next, and the
// player's records and settings stay as they were.
TEST_F(ServicesPlayTest, HostileRemoteValuesLeaveTheGamePlayableAndTheSaveIntact) {
    const std::string remote = WriteFile("remote.json", R"({
        "ResourceData": "{\"broken\":", "UpgradeData": "", "Sound": "banana", "TUTORIAL_STARTGAME": "1",
        "win_streak": "999", "Tallyhub.CommonProperties": "[", "AF_ConversionData": "not json",
        "AdConfig": "{\"adCoolDown\": \"soon\"", "VibrationConfig": "{{{", "DebugMode": "maybe",
        "Enabled_Life": "perhaps", "MaxLife": "-2147483649", "CoinPerEnemy": "1e999999",
        "vx__AdConfig": "[{\"campaign\": 5", "RemoteLevel_1": "garbage", "LevelDiffConfig": "1:x;;2",
        "GameTheme": "-7", "EndlessMode_Enable": "yes please"
    })");
    GameOptions options = Options();
    options.remoteConfigFile = remote;
    std::string recordsBefore;
    for (int start = 0; start < 2; ++start) {
        Driver driver(options);
        driver.Execute("step 9");
        // The first start waits out the start lesson, which the remote flag does not skip.
        for (int tenth = 0; tenth < 100 && driver.Execute("buttons").find(R"("name":"Start")") == std::string::npos;
             ++tenth)
            driver.Execute("step 0.1");
        const std::string state = driver.Execute("state");
        EXPECT_NE(state.find(R"("failures":0)"), std::string::npos) << "start " << start << " " << state;
        EXPECT_NE(driver.Execute("buttons").find(R"("name":"Start")"), std::string::npos) << "start " << start;
        // The steps after the policy and the vibration presets, which do not parse, still ran.
        EXPECT_EQ(RemoteLevelLoader::Instance().GetLevel(1), std::optional<std::string>("garbage"));
        driver.Execute("quit");
        KeyValueStore store(folder);
        for (const char* key : {"ResourceData", "Sound", "win_streak", "AF_ConversionData", "TUTORIAL_STARTGAME"})
            EXPECT_TRUE(!store.HasKey(key) ||
                        (store.GetString(key) != "banana" && store.GetString(key) != "999" &&
                         store.GetString(key) != "not json" && store.GetString(key).rfind("{\"broken", 0) != 0))
                << key;
        EXPECT_TRUE(store.HasKey("ResourceData"));         // the wallet record, not the remote text
        EXPECT_EQ(store.GetString("DebugMode"), "maybe");  // configuration, stored for the next start
        if (start == 0) recordsBefore = store.GetString("UpgradeData");
        if (start == 1) EXPECT_EQ(store.GetString("UpgradeData"), recordsBefore);
    }
}

// With logging on, no key or token of the outside services reaches the log.
// The social network is started with the build's app id and the app is activated once it reports itself up.
TEST_F(ServicesPlayTest, TheSocialNetworkStartsAndActivatesTheApp) {
    Driver driver(Options());
    driver.Execute("step 30");
    const Json sent = Sent(driver);
    std::vector<std::string> social;
    for (const Json& item : sent.AsArray())
        if (item.At("service").AsString() == "social") social.push_back(item.At("name").AsString());
    EXPECT_EQ(social, (std::vector<std::string>{"init", "activate_app"}));
    ExpectValues(Values(sent, "social", "init"),
                 {{"app_id", "dummy-30-android"}, {"locale", "en_US"}, {"initialized", true}}, "social init");
}

// A player far enough for app-open ads gets one at start once the ad is ready; the start goes on meanwhile.
TEST_F(ServicesPlayTest, AnAppOpenAdShowsAtStartForAPlayerFarEnough) {
    for (const int levelStart : {0, 50}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        {
            KeyValueStore store(folder);
            store.SetString("AdConfig", R"({"openAdLevelStart":)" + std::to_string(levelStart) +
                                            R"(,"openAdWaitTime":6,"openAdCoolDown":0,"preloadAdLevelStart":0,)"
                                            R"("preloadAdDelay":0,"preloadAd_FirstDelay":0})");
            store.Flush();
        }
        Driver driver(Options());
        driver.Execute("step 12");
        bool shown = false;
        const Json sent = Sent(driver);
        for (const Json& item : sent.AsArray())
            if (item.At("service").AsString() == "ads" && item.At("name").AsString() == "show")
                shown = shown || item.At("values").At("format").AsString() == "AppOpen";
        EXPECT_EQ(shown, levelStart == 0) << "openAdLevelStart " << levelStart;
        EXPECT_NE(driver.Execute("state").find(R"("failures":0)"), std::string::npos);
        driver.Execute("quit");
    }
}

TEST_F(ServicesPlayTest, NoSecretReachesTheLog) {
    const std::string apiKey = "event-api-key-not-for-logs-4f1c";
    setenv("LANEFIRE_EVENT_ENDPOINT", "https://127.0.0.1:9/push", 1);
    setenv("LANEFIRE_EVENT_API_KEY", apiKey.c_str(), 1);
    StoreBeforeStart("EnableLog", 1);
    const std::vector<std::string>& lines = CaptureLog();
    {
        GameOptions options = Options();
        options.conversionDataFile = WriteFile("conversion.json", R"({"media_source":"Organic","campaign":""})");
        Driver driver(options);
        driver.Execute("step 30");
        driver.Execute("quit");
    }
    unsetenv("LANEFIRE_EVENT_ENDPOINT");
    unsetenv("LANEFIRE_EVENT_API_KEY");
    // The build's identifier file holds dummy keys and tokens of these kinds.
    const std::vector<std::string> secrets = {apiKey, "dummy-31-android", "dummy-37-android", "dummy-48-android",
                                              "dummy-48-ios"};
    ASSERT_GT(lines.size(), 50u);
    bool sawTokenStart = false;
    for (const std::string& line : lines) {
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        EXPECT_EQ(line.find("Length"), std::string::npos) << line;
        if (line.find("SecretConfigured=True") != std::string::npos) sawTokenStart = true;
    }
    EXPECT_TRUE(sawTokenStart);
}

// The debug console is there from the start, opens with F1, and goes when remote configuration says so.
TEST_F(ServicesPlayTest, TheDebugConsoleOpensWithF1AndGoesWhenRemoteConfigurationSaysSo) {
    {
        Driver driver(Options());
        driver.Execute("step 9");
        ASSERT_NE(DebugConsoleInitializer::Console(), nullptr);
        EXPECT_FALSE(DebugConsoleInitializer::Console()->Visible());
        driver.Execute("key F1");
        driver.Execute("step 0.1");
        EXPECT_TRUE(DebugConsoleInitializer::Console()->Visible());
        EXPECT_FALSE(DebugConsoleInitializer::Console()->Items().empty());
        driver.Execute("quit");
    }
    GameOptions options = Options();
    options.remoteConfigFile = WriteFile("debug-off.json", R"({"DebugMode": "false"})");
    Driver driver(options);
    driver.Execute("step 9");
    EXPECT_TRUE(DebugConsoleInitializer::IsInitialized());  // started before the remote values came
    EXPECT_EQ(DebugConsoleInitializer::Console(), nullptr);
}

// Each low-memory warning of the device has the engine free what nothing uses; the fourth also gives up the
// banner and app-open ads, and a later one gives up nothing more.
TEST_F(ServicesPlayTest, LowMemoryWarningsFreeWhatNothingUses) {
    struct Releases : EngineSystem {
        int count = 0;
        void OnReleaseUnused() override { ++count; }
    } releases;
    Driver driver(Options());
    driver.Execute("step 9");
    driver.Game().World().AddSystem(&releases);
    const AdNetwork& network = *AdManager::Instance().Networks().at(0);
    for (int warning = 0; warning < 3; ++warning) driver.Execute("low-memory");
    EXPECT_EQ(releases.count, 3);
    EXPECT_EQ(network.PlacementCount(), 4u);  // banner, interstitial, rewarded and app-open
    driver.Execute("low-memory");
    EXPECT_EQ(releases.count, 5) << "the fourth warning, and the ad manager giving up its formats";
    EXPECT_EQ(network.PlacementCount(), 2u);
    driver.Execute("low-memory");
    EXPECT_EQ(releases.count, 6);
    driver.Execute("step 1");
    EXPECT_NE(driver.Execute("state").find(R"("failures":0)"), std::string::npos);
    driver.Game().World().RemoveSystem(&releases);
}

// A campaign's targeted values win over the plain remote ones once its conversion data has come, in the cached
// values and the remote levels alike; the campaign also becomes the event analytics' source.
TEST_F(ServicesPlayTest, CampaignTargetedValuesReapplyEverythingLevelsIncluded) {
    GameOptions options = Options();
    options.remoteConfigFile = WriteFile("targeted.json", R"({
        "RemoteLevel_1": "plain level", "CoinPerEnemy": "3",
        "vx__RemoteLevel_1": "[{\"campaign\": \"Spring\", \"value\": \"spring level\"}]",
        "vx__CoinPerEnemy": "[{\"adgroup_id\": \"G1\", \"value\": 2}, {\"campaign\": \"spring\", \"value\": 7}]"
    })");
    options.conversionDataFile = WriteFile("spring.json", R"({"media_source":"ads_net","campaign":"Spring"})");
    Driver driver(options);
    driver.Execute("step 9");
    EXPECT_EQ(RemoteLevelLoader::Instance().GetLevel(1), std::optional<std::string>("spring level"));
    EXPECT_EQ(Global::CoinPerEnemy(), 7);
    bool toldCampaign = false;
    const Json sent = Sent(driver);
    for (const Json& item : sent.AsArray())
        if (item.At("name").AsString() == "user_property" && item.At("values").Find("campaign"))
            toldCampaign = item.At("values").At("campaign").AsString() == "Spring";
    EXPECT_TRUE(toldCampaign);
    for (const auto& [key, value] : TallyhubManager::Instance().CommonProperties())
        if (key == "ua_campaign") EXPECT_EQ(value.AsString(), "Spring");
}

}  // namespace
}  // namespace lf
