/*
 * Follows events from the game's calls to the log of what each simulated service was sent, and
 * checks the services' start-up on the way. SentLog is the shared meeting point: Take returns the
 * entries and empties it, so tests call it after their set-up and again after each step to see
 * that step alone. Nothing asynchronous advances by itself; a test starts a task and then runs the
 * world's clock for as long as the task needs. Most expectations compare dumped JSON as text,
 * which makes the order of the keys part of what is checked.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/EventManager.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/ResourceData.h"
#include "foundation/save/SavePackage.h"
#include "game/services/ServicesWorld.h"
#include "sdk/Sdk.h"
#include "sdk/SentLog.h"
#include "sdk/ads/IAdMediation.h"
#include "sdk/analytics/LocalRemoteConfig.h"
#include "sdk/attribution/IAttribution.h"
#include "services/ads/AdTracker.h"
#include "services/ads/ImpressionData.h"
#include "services/analytics/FirebaseAnalysticManager.h"
#include "services/analytics/PlayerDataTracker.h"
#include "services/analytics/ResourceTracker.h"
#include "services/analytics/ReviewPopUpTracker.h"
#include "services/analytics/TallyhubManager.h"
#include "services/attribution/TiktokManager.h"
#include "services/attribution/VXAppsflyerAdapter.h"
#include "services/attribution/VXRemoteConfig.h"

namespace lf {
namespace {

using P = TallyhubManager;

// The event analytics with their client started against an address where nothing listens.
class EventWrapper : public ::testing::Test {
protected:
    // Init returns a task, so a frame has to run before the client can be ready. The log is
    // emptied last, leaving only the test's own events to count. A failed ASSERT in this helper
    // leaves the helper only; the calling test goes on.
    void Start() {
        Task<> init = P::Instance().Init("wrapper-test-key", "https://127.0.0.1:9/push");
        world.Run(HeadlessHost::kFrameSeconds);
        ASSERT_TRUE(P::Instance().IsReady());
        SentLog::Take();
    }

    // Googletest builds a new fixture object for each test, so each one begins with its own world.
    test::ServicesWorld world;
};

TEST_F(EventWrapper, DropsEventsUntilTheClientRunsThenAddsTheCommonProperties) {
    // Setting common properties does not need a running client: they are stored now and turn up in
    // the first event with values after the start. The early event, in contrast, is not kept for
    // later.
    P::Instance().SetProperties({{"current_level", 4}, {"ua_network", "Unattributed"}});
    P::Track("early", {P::Param("a", 1)});
    EXPECT_TRUE(SentLog::Peek().empty());
    Start();
    // Five parameters become three values: the first "a" wins over the second, the one without a
    // name is dropped, and null turns into the text "null". The event's current_level of 9
    // replaces the stored 4 but keeps that property's place at the front.
    P::Track("values", {P::Param("a", 1), P::Param("a", 2), P::Param("", 3), P::Param("b", Json()),
                        P::Param("current_level", 9)});
    // Its only parameter has no name and is dropped, so this event counts as one without values.
    P::Track("bare", {P::Param("", 3)});
    const std::vector<SentItem> sent = SentLog::Take();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].values.Dump(), R"({"current_level":9,"ua_network":"Unattributed","a":1,"b":"null"})");
    EXPECT_EQ(sent[1].name, "bare");
    EXPECT_EQ(sent[1].values.Dump(), "{}");  // an event without values carries no common property
    // The event's own value won for that event only.
    EXPECT_EQ(Prefs::Store().GetString(P::CommonPropertiesPrefsKey),
              R"({"current_level":4,"ua_network":"Unattributed"})");
}

TEST_F(EventWrapper, WithoutAnEndpointNothingStartsAndNothingFails) {
    Task<> init = P::Instance().Init("key", "");
    world.Run(HeadlessHost::kFrameSeconds);
    // Init finishes even when no client comes of it, so code waiting on the task is not held up. A
    // finished task therefore does not mean a running client; IsReady tells the two apart.
    EXPECT_TRUE(init.IsDone());
    EXPECT_FALSE(P::Instance().IsReady());
    P::Track("level_start", {P::Param("level", 1)});
    EXPECT_TRUE(SentLog::Peek().empty());
}

TEST_F(EventWrapper, ACorruptStoredSetGivesWayToTheNextChange) {
    // Written straight to the store, past SetProperty, because the text must be cut off in the
    // middle of a value.
    Prefs::Store().SetString(P::CommonPropertiesPrefsKey, "{\"current_level\":");
    // The stored text does not parse, so the change starts from an empty set: current_level is
    // lost, the new property is saved, and the store holds valid JSON again. This works without a
    // running client.
    P::Instance().SetProperty("firebase_exp", Json());
    EXPECT_EQ(Prefs::Store().GetString(P::CommonPropertiesPrefsKey), R"({"firebase_exp":"null"})");
}

// A paid impression becomes one event-analytics event; only one with a network reaches the revenue receivers.
TEST_F(EventWrapper, AnImpressionIsTrackedAndHandedToTheRevenueReceivers) {
    Start();
    std::vector<ImpressionData> received;
    AdTracker::Instance().sendRevenueEvent.Connect([&](const ImpressionData& data) { received.push_back(data); });
    // Two names travel with an impression. "sdk-place" comes with the service's information, while
    // a case's place is the source given by the caller. The tracked event reports the source under
    // "placement"; the receivers get both, as place and placement.
    const MediationAdInfo rewarded{"unit-r", "REWARDED", "net-a", "", "sdk-place", 0.25};
    // A copy that differs in the network name alone, so nothing else can explain why the receivers
    // do not get it.
    MediationAdInfo unfilled = rewarded;
    unfilled.networkName = "";
    struct Case {
        // Null still produces an event, but an empty one: even the source passed along with it is
        // reported as "null", and the platform is 0 instead of 3.
        const MediationAdInfo* info;
        std::optional<std::string> place;
        const char* values;
        bool received;
    } cases[] = {
        {&rewarded, "bonus_reward",
         R"({"ad_format":"REWARDED","ad_platform":3,"ad_network":"net-a","ad_unit_id":"unit-r",)"
         R"("placement":"bonus_reward","value":0.25,"is_show":1,"error_type":"null","error_code":"null"})",
         true},
        {&rewarded, std::nullopt,  // a banner or app-open ad has no source
         R"({"ad_format":"REWARDED","ad_platform":3,"ad_network":"net-a","ad_unit_id":"unit-r",)"
         R"("placement":"null","value":0.25,"is_show":1,"error_type":"null","error_code":"null"})",
         true},
        {&unfilled, "bonus_reward",
         R"({"ad_format":"REWARDED","ad_platform":3,"ad_network":"","ad_unit_id":"unit-r",)"
         R"("placement":"bonus_reward","value":0.25,"is_show":1,"error_type":"null","error_code":"null"})",
         false},
        {nullptr, "bonus_reward",  // something that is not the service's ad information: an empty record
         R"({"ad_format":"null","ad_platform":0,"ad_network":"null","ad_unit_id":"null",)"
         R"("placement":"null","value":0.0,"is_show":1,"error_type":"null","error_code":"null"})",
         false},
    };
    for (const Case& c : cases) {
        // The receiver stays connected for the whole loop, so without this the sizes below would
        // count earlier impressions too.
        received.clear();
        AdTracker::TrackAdImpression(c.info, c.place, "");
        const std::vector<SentItem> sent = SentLog::Take();
        ASSERT_EQ(sent.size(), 1u) << c.values;
        EXPECT_EQ(sent[0].name, "ad_impression");
        EXPECT_EQ(sent[0].values.Dump(), c.values);
        ASSERT_EQ(received.size(), c.received ? 1u : 0u) << c.values;
        // Without a received record there is no element 0 to read below.
        if (!c.received) continue;
        // A missing source reaches the receivers as empty text, although the event above spells it
        // "null".
        EXPECT_EQ(received[0].place, c.place.value_or(""));
        EXPECT_EQ(received[0].placement, "sdk-place");
        EXPECT_EQ(received[0].ToString(),
                  "Revenue:0.25\tCurrency:USD\tPlacement:sdk-place\tPlatform:ApplovinMax\tCode:USD\tNetwork:net-a\t"
                  "Unit:unit-r\tFormat:REWARDED\tPlace:" +
                      c.place.value_or(""));
    }
}

// Every earn and spend of the bus reaches both analytics services, with the wallet's balance and the names that
// stand in for a missing source, placement or reason.
TEST_F(EventWrapper, TheResourceTrackerReportsEachEarnAndSpendToBothServices) {
    Start();
    FirebaseAnalysticManager::Instance().Init();
    PlayerDataManager::Instance().Init(std::make_unique<SavePackage>(*world.store));
    SavePackage::Default().resourceData->Set(ResourceType::CoinToken, BigInt(100));
    // Starting the services and filling the wallet may leave entries of their own. They are thrown
    // away before the tracker listens, so the first comparison sees only what the tracker sends.
    SentLog::Take();
    ResourceTracker tracker;
    tracker.Init();
    // Flattens each entry to "service name values" and empties the log, so each call returns what
    // was sent since the last one. The order of the lines counts: app analytics come first, the
    // event analytics second.
    auto sent = [] {
        std::vector<std::string> lines;
        for (const SentItem& item : SentLog::Take())
            lines.push_back(item.service + " " + item.name + " " + item.values.Dump());
        return lines;
    };

    // Raised before the amount reaches the wallet: the balance reported counts it.
    EventManager::Raise(
        ResourceEarnEvent{ResourceType::CoinToken, BigInt(30), 4, true, "ad_break", "free_to_play", ""});
    // The wallet holds 100 and the event brings 30, so 130 is reported. Raising the event does not
    // itself pay anything in: the spend further down still finds 100. Amounts and balances are
    // sent as text, the level as a number.
    EXPECT_EQ(sent(),
              (std::vector<std::string>{
                  R"(app_analytics resource_earn {"level_mode":"Tracking_Level","level":4,"amount":"30",)"
                  R"("balance":"130","item":"ad_break","item_type":"free_to_play","resource_currency":"CoinToken"})",
                  R"(events resource_earn {"resource_type":"currency","resource_name":"CoinToken",)"
                  R"("resource_amount":"30","resource_balance":"130","placement":"ad_break",)"
                  R"("placement_detail":"ad_break","reason":"free_to_play"})",
              }));
    // Here the flag is false where the coin event had true, and the balance stays at 0 without the
    // 2 tokens. The services also fill in missing names differently: app analytics write "unknown"
    // for both item and item type, the event analytics only for placement_detail.
    EventManager::Raise(ResourceEarnEvent{ResourceType::DamagePlus5Token, BigInt(2), 4, false, "", "", ""});
    EXPECT_EQ(sent(),
              (std::vector<std::string>{
                  R"(app_analytics resource_earn {"level_mode":"Tracking_Level","level":4,"amount":"2",)"
                  R"("balance":"0","item":"unknown","item_type":"unknown","resource_currency":"DamagePlus5Token"})",
                  R"(events resource_earn {"resource_type":"booster","resource_name":"DamagePlus5Token",)"
                  R"("resource_amount":"2","resource_balance":"0","placement":"",)"
                  R"("placement_detail":"unknown","reason":""})",
              }));

    // Raised after the wallet was debited: the balance is the wallet's.
    EventManager::Raise(ResourceSpendEvent{ResourceType::CoinToken, 4, BigInt(40), "upgrade_damage", "", ""});
    // The spend of 40 is not subtracted from the reported balance: no line here debits the wallet,
    // and 100 is what it still holds. Code that raises this event must therefore debit first. The
    // one name given serves as placement, detail and reason alike.
    EXPECT_EQ(sent(), (std::vector<std::string>{
                          R"(app_analytics resource_spend {"level_mode":"Tracking_Level","level":4,"amount":"40",)"
                          R"("balance":"100","item":"upgrade_damage","resource_currency":"CoinToken"})",
                          R"(events resource_spend {"resource_type":"currency","resource_name":"CoinToken",)"
                          R"("resource_amount":"40","resource_balance":"100","placement":"upgrade_damage",)"
                          R"("placement_detail":"upgrade_damage","reason":"upgrade_damage"})",
                      }));
    // Reporting a spend also leaves its reason with PlayerDataTracker, and it is the filled-in
    // name that is kept, since the event brought no reason of its own.
    EXPECT_EQ(PlayerDataTracker::ResourceSpendReason(), "upgrade_damage");
    EventManager::Raise(ResourceSpendEvent{ResourceType::LifeToken, 4, BigInt(1), "", "", ""});
    const std::vector<std::string> bare = sent();
    ASSERT_EQ(bare.size(), 2u);
    // Element 1 is the event analytics' line. Life tokens are an "item" there, next to "currency"
    // for coins and "booster" for the damage token.
    EXPECT_NE(bare[1].find(R"("resource_type":"item")"), std::string::npos) << bare[1];
    EXPECT_NE(bare[1].find(R"("placement_detail":"unknown","reason":"unknown")"), std::string::npos) << bare[1];
    // EventManager is reached statically and does not depend on this local tracker, so the tracker
    // has to stop listening by an explicit call; the spend raised next must leave no trace in
    // either service.
    tracker.Dispose();
    EventManager::Raise(ResourceSpendEvent{ResourceType::CoinToken, 4, BigInt(1), "x", "", ""});
    EXPECT_TRUE(sent().empty()) << "no longer listening";
}

TEST(AppAnalyticsRevenue, EachFormatSendsItsEvents) {
    test::ServicesWorld world;
    FirebaseAnalysticManager::Instance().Init();
    // Each list is in sending order. The first two events are common to all five formats and the
    // rest depend on the format: Native shares one with AppOpen but has no ADS_ event, and Banner
    // adds nothing.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Rewarded", {"ad_revenue_sdk", "ad_impression", "ad_reward_ggcamp", "ADS_REWARD"}},
        {"AppOpen", {"ad_revenue_sdk", "ad_impression", "vx_openad_native_revenue", "ADS_OPEN"}},
        {"Native", {"ad_revenue_sdk", "ad_impression", "vx_openad_native_revenue"}},
        {"Interstitial", {"ad_revenue_sdk", "ad_impression", "ADS_INTERSTITIAL"}},
        {"Banner", {"ad_revenue_sdk", "ad_impression"}},
    };
    for (const auto& [format, expected] : cases) {
        ImpressionData data;
        data.platform = MediationNetwork::ApplovinMax;
        data.adFormat = format;
        data.revenue = 0.5;
        data.place = "bonus_reward";
        // Called directly and not through AdTracker, so the event analytics client need not run.
        // The level 7 arrives as the text "7", unlike the numeric level of the resource events.
        FirebaseAnalysticManager::Instance().LogAdRevenue(data, 7, true);
        std::vector<std::string> names;
        // Kept in a variable because Take empties the log, and the first entry's values are needed
        // after the names are collected.
        std::vector<SentItem> sent = SentLog::Take();
        for (const SentItem& item : sent) names.push_back(item.name);
        EXPECT_EQ(names, expected) << format;
        EXPECT_EQ(
            sent[0].values.Dump(),
            std::string(R"({"ad_platform":"ApplovinMax","ad_network":"","ad_unit_name":"","ad_format":")") + format +
                R"(","placement":"bonus_reward","currency":"","value":0.5,"level_mode":"Tracking_Level","level":"7"})")
            << format;
    }
}

// Attribution-targeted configuration: rows of the remote value "vx__" + key against the conversion data.
class Targeting : public ::testing::Test {
protected:
    // Takes a JSON document through both stages of a remote configuration. Fetched values count
    // only once activated, so the fetch gets its 0.4 seconds to finish before activation begins,
    // and that gets a frame of its own.
    void Remote(const std::string& json) {
        const std::string file = world.folder + "/remote.json";
        // The temporary stream closes at the end of this statement, so the text is completely
        // written before the file's path is handed on.
        std::ofstream(file) << json;
        Sdk::Install(std::make_unique<LocalRemoteConfig>(file));
        Task<> fetch = Sdk::RemoteConfig().Fetch(0);
        world.Run(0.4);
        Task<bool> activate = Sdk::RemoteConfig().Activate();
        world.Run(HeadlessHost::kFrameSeconds);
    }
    // Creates the component at the first call and returns the same one afterwards. The reference
    // does not own it; the component belongs to its scene object.
    VXRemoteConfig& Config() {
        if (!VXRemoteConfig::Instance()) SceneObject::Create("Vexpend").Add<VXRemoteConfig>().Init();
        return *VXRemoteConfig::Instance();
    }

    test::ServicesWorld world;
};

TEST_F(Targeting, TheFirstMatchingRowWinsIgnoringCase) {
    // The rows are JSON text inside a JSON string and so are parsed separately from the document.
    // That allows a valid document with unusable entries: Broken is cut off inside its string, and
    // NotRows holds an object where an array of rows is expected.
    Remote(R"({"vx__Gift": "[{\"campaign\":\"A\",\"value\":1},{\"adgroup_id\":\"G\",\"value\":2}]",
               "vx__Level": "[{\"campaign\":\"\",\"campaign_id\":\"77\",\"value\":5}]",
               "vx__Broken": "[{\"campaign\": 5", "vx__NotRows": "{\"campaign\":\"a\"}"})");
    Config();
    EXPECT_EQ(VXRemoteConfig::GetDataByConversion("Gift"), std::nullopt);  // no conversion data yet
    // "a" matches the first Gift row despite its capital A, and adgroup_id would match the second,
    // so the answer 1 shows that order decides. Level matches through campaign_id, where the
    // number 77 equals the row's text "77".
    Config().OnConversionDataSuccess(Json::Parse(R"({"campaign":"a","adgroup_id":"G","campaign_id":77})"));
    EXPECT_EQ(VXRemoteConfig::GetDataByConversion("Gift"), Json(1));
    EXPECT_EQ(VXRemoteConfig::GetDataByConversion("Level"), Json(5));
    EXPECT_EQ(VXRemoteConfig::GetDataByConversion("Missing"), std::nullopt);
    // Emptied so that the count below covers the next two lookups alone. Each unusable value gives
    // one error and an empty answer, and neither throws.
    world.errors.clear();
    EXPECT_EQ(VXRemoteConfig::GetDataByConversion("Broken"), std::nullopt);
    EXPECT_EQ(VXRemoteConfig::GetDataByConversion("NotRows"), std::nullopt);
    EXPECT_EQ(world.errors.size(), 2u);
    // Only the first conversion data of a run counts.
    Config().OnConversionDataSuccess(Json::Parse(R"({"campaign":"other"})"));
    // The later data names a campaign that no Gift row has, and it carries no adgroup_id. Had it
    // replaced the first, this lookup would be empty.
    EXPECT_EQ(VXRemoteConfig::GetDataByConversion("Gift"), Json(1));
}

// The conversion plug-in starts only with both app ids, and then takes every valid paid impression.
TEST(ConversionPlugin, StartsWithItsIdsAndTakesOnlyValidImpressions) {
    test::ServicesWorld world;
    TiktokManager& plugin = TiktokManager::Instance();
    // Counted beforehand because the world may already have logged errors; the check below is for
    // exactly one more.
    const size_t errors = world.errors.size();
    // A single space as an app id counts as missing.
    plugin.InitTiktok("ios-token", "ios-app", "ios-tt", "android-token", " ", "android-tt");
    EXPECT_FALSE(plugin.IsInitializing());
    EXPECT_EQ(world.errors.size(), errors + 1) << "the missing app id is reported";
    // A refused start leaves nothing behind that prevents a second try with complete ids.
    plugin.InitTiktok("ios-token", "ios-app", "ios-tt", "android-token", "android-app", "android-tt");
    EXPECT_TRUE(plugin.IsInitializing());
    // The start takes game time: until the clock has run, the plug-in is initializing but not yet
    // initialized.
    world.Run(0.1);
    ASSERT_TRUE(plugin.IsInitialized());
    EXPECT_FALSE(plugin.IsInitializing());
    SentLog::Take();

    const MediationAdInfo info{"unit-i", "INTER", "net-a", "", "sdk-place", 0.5};
    // The plug-in is not called here. It receives the impression because it listens to the
    // tracker's revenue event once started.
    AdTracker::TrackAdImpression(&info, "inter_replay_ingame", "");
    std::vector<SentItem> sent = SentLog::Take();
    ASSERT_EQ(sent.size(), 1u) << "the event analytics are not running here";
    EXPECT_EQ(sent[0].service, "conversion");
    Json values = sent[0].values;
    // The id is generated for each event, so only its length can be checked: 36 characters, as in
    // a UUID written with hyphens. It is then removed to let the remaining values be compared
    // exactly.
    EXPECT_EQ(values.Find("event_id")->AsString().size(), 36u);
    values.Remove("event_id");
    EXPECT_EQ(values.Dump(),
              R"({"device_ad_mediation_platform":"applovin_max_sdk","revenue":0.5,"country_code":"US",)"
              R"("network_name":"net-a","ad_format":"INTER","ad_unit_id":"unit-i","placement":"sdk-place",)"
              R"("network_placement":"net-a"})");

    // A record like the one just accepted, from which four copies are made with one field spoilt
    // in each. A refusal can then be put down to that field.
    ImpressionData valid = AdTracker::CreateImpression(MediationNetwork::ApplovinMax, "net-a", 0.5, "USD", "unit-i",
                                                       "INTER", "sdk-place", "");
    ImpressionData noNetwork = valid, negative = valid, notFinite = valid, noCurrency = valid;
    noNetwork.adNetwork = "";
    negative.revenue = -0.1;
    notFinite.revenue = std::numeric_limits<double>::infinity();
    noCurrency.currencyCode = "";
    for (const ImpressionData& refused : {noNetwork, negative, notFinite, noCurrency})
        plugin.TrackAdImpression(refused);
    EXPECT_TRUE(SentLog::Take().empty());
}

// The attribution-cost library's adapter asks for the device id at once and after growing waits, until it has
// one or has asked ten times.
TEST(AttributionIdAdapter, AsksUntilTheIdComesOrTenTimesInAll) {
    {
        // Each block has a world of its own, which ends with the block, so the second adapter
        // starts on a new clock.
        test::ServicesWorld world;
        VXAppsflyerAdapter& adapter = SceneObject::Create("Adapter").Add<VXAppsflyerAdapter>();
        adapter.CheckAndGetAttributionID([](const std::string&) { ADD_FAILURE() << "no service, no id"; });
        // The waits between attempts are 2, 5, 5, 10, 10, 20, 20, 50 and 50 seconds, which add up
        // to 172. Stopping at 171 catches the adapter just before its last attempt.
        world.Run(171);
        EXPECT_EQ(adapter.Attempts(), 9);  // at 0, 2, 7, 12, 22, 32, 52, 72 and 122 s; the tenth at 172 s
        world.Run(2);
        EXPECT_EQ(adapter.Attempts(), 10);
        world.Run(101);  // past the last wait, which ends in a check only
        EXPECT_EQ(adapter.Attempts(), 10);
    }
    {
        test::ServicesWorld world;
        VXAppsflyerAdapter& adapter = SceneObject::Create("Adapter").Add<VXAppsflyerAdapter>();
        std::vector<std::string> ids;
        adapter.CheckAndGetAttributionID([&](const std::string& id) { ids.push_back(id); });
        // Attempts at 0 and 2 seconds have failed by now, and the next is due at 7.
        world.Run(3);
        Sdk::Attribution().Start("", "app", {});
        // The clock stands at 6.9. The service has been running since second 3, yet no id has
        // arrived: the adapter is not told about it and finds out at its next attempt.
        world.Run(3.9);
        EXPECT_TRUE(ids.empty());
        world.Run(0.2);  // the third attempt, 7 s after the first
        // Comparing the whole list also checks that the callback ran exactly once.
        EXPECT_EQ(ids, std::vector<std::string>{Sdk::Attribution().DeviceId()});
        world.Run(10);  // the next attempt would have come at 12 s
        EXPECT_EQ(adapter.Attempts(), 3);
    }
}

TEST(ReviewPopUpTracker, IsDueAtTheStartThenEveryCoolDownLevels) {
    struct Case {
        int32_t current, start, coolDown;
        bool due;
    };
    // A level is due when its distance from the start is a multiple of the cool-down: 15 - 5 = 10
    // is, 14 - 5 = 9 is not, and level 4 comes before the start. A cool-down of 0 must give false
    // without being divided by, which C++ leaves undefined. With -1 the distance of 1 is still a
    // multiple, so level 6 is due.
    const Case cases[] = {{5, 5, 10, true}, {4, 5, 10, false}, {15, 5, 10, true}, {14, 5, 10, false},
                          {6, 5, 0, false}, {6, 5, -1, true},  {9, 5, 2, true},   {8, 5, 2, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ReviewPopUpTracker::CanShow(c.current, c.start, c.coolDown), c.due)
            << c.current << " " << c.start << " " << c.coolDown;
}

}  // namespace
}  // namespace lf
