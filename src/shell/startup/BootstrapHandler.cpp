/*
 * Brings up the game's services in two stages and keeps them in line with configuration that
 * arrives later. The first stage prepares the player's records and the configuration, which the
 * second reads while starting sound, ads, lives, quests and analytics. OnInit connects the
 * services' events to each other. From then on, conversion data or a finished remote fetch leads
 * to OnConfigFetched, which writes the fetched values and has the dependent systems read them
 * again.
 */
#include "shell/startup/BootstrapHandler.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Localization.h"
#include "foundation/config/ConfigHooks.h"
#include "foundation/config/ConfigTable.h"
#include "foundation/config/ConfigValue.h"
#include "foundation/config/ConfigValueManager.h"
#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/BuffData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/DailyRewardData.h"
#include "foundation/save/PlayData.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/ProgressData.h"
#include "foundation/save/PropertyData.h"
#include "foundation/save/ResourceData.h"
#include "foundation/save/ResourceInfData.h"
#include "foundation/save/ResourceUnclaimData.h"
#include "foundation/save/SaveHooks.h"
#include "foundation/save/SavePackage.h"
#include "foundation/save/TrackingData.h"
#include "foundation/save/UpgradeData.h"
#include "foundation/save/UserData.h"
#include "foundation/save/VideoDayCounter.h"
#include "foundation/utils/sdk/ConfigHandler.h"
#include "level/builder/RemoteLevelLoader.h"
#include "meta/daily/DailyGiftRuntime.h"
#include "meta/daily/DailyRewardManager.h"
#include "meta/lives/LifeManager.h"
#include "meta/offers/BonusCoinManager.h"
#include "meta/offers/FreeGemManager.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/quests/DailyQuestRuntime.h"
#include "meta/rewards/RewardHandler.h"
#include "screens/PanelKeys.h"
#include "screens/actions/ActionReceiver.h"
#include "screens/home/QuickMessagePanel.h"
#include "screens/main/MainGamePanel.h"
#include "sdk/Sdk.h"
#include "sdk/social/ISocialNetwork.h"
#include "services/AppTrackingManager.h"
#include "services/IOSAppTrackingManager.h"
#include "services/ReviewHandler.h"
#include "services/ads/AdConfig.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdTracker.h"
#include "services/analytics/AttemptTracker.h"
#include "services/analytics/FirebaseAnalysticManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/FirebaseRemoteConfigManager.h"
#include "services/analytics/GameProgressTracker.h"
#include "services/analytics/LevelTracker.h"
#include "services/analytics/PlayerDataTracker.h"
#include "services/analytics/ProgressManager.h"
#include "services/analytics/ResourceTracker.h"
#include "services/analytics/TallyhubManager.h"
#include "services/analytics/TrackerManager.h"
#include "services/attribution/AdjustManager.h"
#include "services/attribution/AppsflyerManager.h"
#include "services/attribution/TiktokManager.h"
#include "services/attribution/VXRemoteConfig.h"
#include "services/attribution/VexpendManager.h"
#include "shell/audio/SoundManager.h"
#include "shell/connectivity/InternetVerifier.h"
#include "shell/debug/CustomDebugOption.h"
#include "shell/debug/DebugConsoleInitializer.h"
#include "shell/haptics/VibrationConfig.h"
#include "shell/haptics/Vibrator.h"
#include "shell/notifications/NotificationManager.h"
#include "shell/ui/UiHooks.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

// On the device's low-memory warning, the engine frees what nothing uses now.
class LowMemoryRelease : public Component {
    void OnLowMemory() override { Engine::Current().ReleaseUnusedAssets(); }
};

// The toast after a rewarded video that failed to show.
Task<> ShowAdErrorMessage() {
    Ref<QuickMessagePanel> panel =
        co_await PanelManager::CreateAsync<QuickMessagePanel>(PanelKeys::QuickMessage, false, -1);
    // The panel may be missing or already closed once the wait ends, so it is checked before use.
    if (QuickMessagePanel* shown = panel.Get())
        shown->SetUp(Localization::Current().Lookup(QuickMessagePanel::AdErrorKey));
}

constexpr auto kStageTwoDelay = 300ms;
constexpr auto kAdManagerSettle = 1000ms;
// Longest wait for the ad system's answer, 20 s, before the attribution services are started
// anyway.
constexpr auto kAttributionFallback = 20000ms;
constexpr auto kReviewRequestedBlock = 30s;
constexpr auto kReviewedBlock = 10s;

const std::string& Name() {
    static const std::string name = "BootstrapHandler";
    return name;
}

// Keys that the game itself keeps in the store beside the records: settings, flags and counters.
const std::set<std::string, std::less<>>& OwnFlagsAndCounters() {
    // IsGameOwnKey protects these names from fetched values. A new setting or counter kept in the
    // store belongs in this list; otherwise a remote key of the same name would be applied over
    // it.
    static const std::set<std::string, std::less<>> keys = {
        // settings
        "Sound", "Music", "Vibration", "Notification", "Language", "FIRST_TIME_SHOW_INTER", "RequestPermission",
        // flags
        "EnableLog", "AdjustPellmoor", "BlockPatternTheme", "Max_AdapterDebug", "Review_save_key",
        AppsflyerManager::CONVERSION_DATA_KEY, TallyhubManager::CommonPropertiesPrefsKey, AttemptTracker::SaveKey,
        // lives
        "CurrentLife", "NextLifeTimeTicks", "InfLifeEndTimeTicks",
        // tracking counters
        "play_type", "loop_level", "play_index", "lose_index", "replay_count_show_ad", "replay_count_total",
        "action_seq", "exit_index", "active_day", "win_streak", "lose_streak", "time_start_level",
        "video_bar_open_index", "daily_reward_open_index", "video_bar_start_index", "amount_solider_add", "LASTDAY"};
    return keys;
}

// The store keys of the player's records, asked of the records themselves.
const std::set<std::string, std::less<>>& RecordKeys() {
    // Default-built records are made just to read their keys, so a key changed in a record class
    // is followed here. A new record class still has to be added by hand.
    static const std::set<std::string, std::less<>> keys = {
        UserData().Key(),       PlayData().Key(),        TrackingData().Key(),    ResourceData().Key(),
        PropertyData().Key(),   ProgressData().Key(),    ResourceInfData().Key(), ResourceUnclaimData().Key(),
        UpgradeData().Key(),    FreeGemShopData().Key(), BonusCoinData().Key(),   DailyRewardData().Key(),
        DailyQuestData().Key(), BuffData().Key(),
    };
    return keys;
}

// An "AdConfig" text as a policy; a text that does not parse is logged and counts as none.
std::optional<AdConfig> ParseAdConfig(const std::string& text, const char* when) {
    // An empty text means that no policy was given, which is no error and is not logged.
    if (text.empty()) return std::nullopt;
    try {
        return AdConfig::FromJsonText(text);
    } catch (const std::exception& error) {
        Log::Error("{} {}: \"AdConfig\" does not parse ({}); the policy in force stays", Name(), when, error.what());
        return std::nullopt;
    }
}

Json ConnectionType() {
    // Without a host the connection counts as not reachable.
    const Reachability reachability =
        Host::HasCurrent() ? Host::Current().NetworkReachability() : Reachability::NotReachable;
    return std::string(InternetVerifier::ConnectionType(reachability));
}

}  // namespace

// Tells stored game state from configuration, so that a fetch cannot overwrite progress or
// settings. "Music", a record's key and "TUTORIAL_1" are the game's own; "AdConfig" is not. The
// rfind call with position 0 tests the start of the key, so "MY_TUTORIAL_1" does not match.
bool BootstrapHandler::IsGameOwnKey(const std::string& key) {
    if (key == "DebugMode") return false;  // configuration, even though it is read from the store
    return OwnFlagsAndCounters().count(key) || RecordKeys().count(key) || key.rfind("TUTORIAL_", 0) == 0;
}

Task<> BootstrapHandler::Init(std::function<void(float)> onLoading) {
    _onLoading = std::move(onLoading);
    _steps.push_back(InitDatabase());
    _steps.push_back(InitPlayerData());
    _steps.push_back(InitConfigValue());
    _steps.push_back(InitGameProgressTracker());
    // The second stage takes records out of the save package and reads configuration values, so
    // the whole first stage must be complete before it begins.
    co_await WhenAll(std::move(_steps));
    // The vector was moved from, which leaves its content unspecified; clearing it gives the next
    // stage a known empty list.
    _steps.clear();
    // Fills in the shipped configuration values, and so stands before the steps that read them,
    // such as the life system's limits.
    OnEssensialInit();
    co_await Delay(kStageTwoDelay, Clock::Scaled);

    _steps.push_back(InitConsentFlow());
    _steps.push_back(InitBoosterController());
    _steps.push_back(InitFirebase());
    _steps.push_back(InitSound());
    _steps.push_back(InitAdTracker());
    _steps.push_back(InitAdManager());
    _steps.push_back(InitVibrator());
    _steps.push_back(InitNotification());
    _steps.push_back(InitRemoteLevel());
    _steps.push_back(InitFacebook());
    _steps.push_back(InitLifeSystem());
    _steps.push_back(InitGameTracker());
    _steps.push_back(InitVideoBar());
    _steps.push_back(InitDailyReward());
    _steps.push_back(InitDailyQuest());
    _steps.push_back(InitTallyhub());
    // Called after the step calls and before the wait for them, so slow steps such as the ad
    // manager's, with its one-second pause, do not hold up the event connections.
    OnInit();
    co_await WhenAll(std::move(_steps));
    Log::Info("OnInitDone");
    _steps.clear();
}

// The fraction is the number of calls so far over TOTALSTEP. Thirteen of the twenty steps call
// this, so adding or dropping a call in a step changes where the bar ends. The casts matter:
// integer division would report 0 until the last step.
void BootstrapHandler::OnInitDone() {
    ++step;
    if (_onLoading) _onLoading(static_cast<float>(step) / static_cast<float>(TOTALSTEP));
    Log::Info("{} Done", step);
}

Task<> BootstrapHandler::InitDatabase() {
    OnInitDone();
    co_return;
}

Task<> BootstrapHandler::InitPlayerData() {
    // The manager takes over the package; later steps reach the records through
    // SavePackage::Default().
    PlayerDataManager::Instance().Init(std::make_unique<SavePackage>());
    OnInitDone();
    co_return;
}

Task<> BootstrapHandler::InitConfigValue() {
    ConfigValueManager::Instance().Init();
    ConfigHooks& hooks = ConfigHooks::Current();
    // Installed early but answered at lookup time: it returns no override until a VXRemoteConfig
    // instance exists, and from then on whatever the conversion data gives for the key.
    hooks.targetedOverride = [](const std::string& key) -> std::optional<Json> {
        if (!VXRemoteConfig::Instance()) return std::nullopt;
        return VXRemoteConfig::GetDataByConversion(key);
    };
    hooks.onCurrentMainLevelSet = [](int32_t level) {
        TallyhubManager::Instance().SetProperty("current_level", level);
    };
    InternetVerifier::SetPropertyHook([](std::string_view name, std::string_view value) {
        // The hook receives views, so the name and the value are copied into strings for the
        // property call.
        TallyhubManager::Instance().SetProperty(std::string(name), std::string(value));
    });
    OnInitDone();
    co_return;
}

Task<> BootstrapHandler::InitGameProgressTracker() {
    ProgressManager::Instance().Init(std::make_shared<GameProgressTracker>());
    UiHooks::Current().isAd = [] { return ProgressManager::Instance().IsAd(); };
    OnInitDone();
    co_return;
}

// Copies the shipped table into the configuration dictionary. A missing asset is logged as 0 items
// and leaves the dictionary as it was, so readers then get the defaults they pass themselves. If a
// key occurs twice, its later item is written last.
void BootstrapHandler::OnEssensialInit() {
    const ConfigTable* table = Assets::Load<ConfigTable>(ConfigTable::AssetKey);
    const size_t count = table ? table->dictionaries.size() : 0;
    Log::Info("ConfigTable {} items", count);
    if (!table) return;
    ConfigDictionary& dictionary = ConfigValueManager::Instance().ConfigDictionary();
    for (const ConfigItem& item : table->dictionaries) dictionary.SetValue(item.key, item.value, false);
}

Task<> BootstrapHandler::InitConsentFlow() {
    OnInitDone();
    co_return;
}

Task<> BootstrapHandler::InitBoosterController() { co_return; }

Task<> BootstrapHandler::InitFirebase() {
    // Remote configuration, analytics and the pending attempt report follow only after this wait,
    // in that order. The step counts as done when all of them have been called.
    co_await FirebaseManager::Instance().Init();
    FirebaseRemoteConfigManager::Instance().Init();
    FirebaseAnalysticManager::Instance().Init();
    AttemptTracker::TrySendPending();
    OnInitDone();
}

Task<> BootstrapHandler::InitSound() {
    co_await SoundManager::Instance().Init();
    OnInitDone();
}

Task<> BootstrapHandler::InitAdTracker() {
    AdTracker::Instance();
    OnInitDone();
    co_return;
}

// Gets the tracking question out of the way before ads start. If ShowDialog returns false, the iOS
// request is awaited instead. The policy text is read after the pause, so a value written to the
// configuration in the meantime is the one used; a text that is empty or does not parse leaves
// `remote` empty.
Task<> BootstrapHandler::InitAdManager() {
    co_await NextFrame();
    if (!AppTrackingManager::Instance().ShowDialog()) co_await IOSAppTrackingManager::Instance().Request();
    co_await Delay(kAdManagerSettle, Clock::Scaled);
    std::optional<AdConfig> remote = ParseAdConfig(ConfigValue("AdConfig", "").GetString(), "at start-up");
    AdManager::Instance().Init(sdk::ConfigHandler::GetConfig(), std::move(remote));
    OnInitDone();
}

Task<> BootstrapHandler::InitVibrator() {
    co_await Vibrator::Instance().Init();
    OnInitDone();
}

Task<> BootstrapHandler::InitNotification() {
    NotificationManager& notifications = NotificationManager::Instance();
    notifications.Init();
    // A run without the permission schedules nothing, so the grant has to trigger another one;
    // otherwise the first reminders would wait for the next start.
    notifications.onPermissionUpdated = [] { NotificationManager::Instance().CreateDailyNotifications(); };
    co_return;
}

Task<> BootstrapHandler::InitRemoteLevel() { co_await RemoteLevelLoader::Instance().Init(); }

// The two services have separate try blocks, so an exception from the first neither skips the
// second nor keeps the step from being counted.
Task<> BootstrapHandler::InitFacebook() {
    const sdk::IDs& ids = sdk::ConfigHandler::GetConfig().ids;
    try {
        SocialNetworkConfig config;
        config.appId = ids.GetID(sdk::EIDType::FACEBOOK_APPID).GetValue();
        config.clientToken = ids.GetID(sdk::EIDType::FACEBOOK_CLIENTTOKEN).GetValue();
        // The callback asks IsInitialized itself, so the app activation is left out when the start
        // did not succeed.
        Sdk::SocialNetwork().Init(config, [] {
            if (Sdk::SocialNetwork().IsInitialized()) Sdk::SocialNetwork().ActivateApp();
        });
    } catch (const std::exception& error) {
        Log::Error("{}: the social network did not start ({})", Name(), error.what());
    }
    Log::Info("[TikTok] Bootstrap preparing initialization.");
    try {
        // Looks up one id for a given platform. Both the iOS and the Android set are read and
        // passed, and no choice between them is made here.
        auto value = [&](sdk::EIDType key, sdk::EPlatform platform) { return ids.GetID(key).GetValue(platform); };
        using sdk::EIDType, sdk::EPlatform;
        TiktokManager::Instance().InitTiktok(
            value(EIDType::TIKTOK_SECRET, EPlatform::IOS), value(EIDType::TIKTOK_APP_ID, EPlatform::IOS),
            value(EIDType::TIKTOK_TIKTOK_APP_ID, EPlatform::IOS), value(EIDType::TIKTOK_SECRET, EPlatform::Android),
            value(EIDType::TIKTOK_APP_ID, EPlatform::Android),
            value(EIDType::TIKTOK_TIKTOK_APP_ID, EPlatform::Android));
    } catch (const std::exception& error) {
        Log::Error("[TikTok] {}", error.what());
    }
    OnInitDone();
    co_return;
}

// The limits come from configuration values, which is why this belongs to the second stage. A
// later fetch can still change the enabled state through SetLifeEnabled.
Task<> BootstrapHandler::InitLifeSystem() {
    LifeManager::Instance().Init(Global::MaxLife(), Global::DurationHeal(), Global::EnabledLife());
    OnInitDone();
    co_return;
}

Task<> BootstrapHandler::InitGameTracker() {
    Log::Info("Init tracker");
    TrackerManager& trackers = TrackerManager::Instance();
    // The trackers are registered before Init, and TrackerManager owns them from then on.
    trackers.Register(std::make_unique<ResourceTracker>());
    trackers.Register(std::make_unique<LevelTracker>());
    trackers.Register(std::make_unique<ActionReceiver>());
    trackers.Init();
    OnInitDone();
    co_return;
}

Task<> BootstrapHandler::InitVideoBar() {
    // Both managers get plain pointers to records that the save package keeps owning, together
    // with the daily limit in force at start. OnConfigFetched renews the limits but not the
    // records.
    FreeGemManager::Instance().Init(SavePackage::Default().freeGemData.get(), Global::FreeGemPerDay());
    BonusCoinManager::Instance().Init(SavePackage::Default().bonusCoinData.get(), Global::BonusCoinPerDay());
    co_return;
}

Task<> BootstrapHandler::InitDailyReward() {
    DailyRewardData* record = SavePackage::Default().dailyRewardData.get();
    // Whether the feature is enabled is passed as a function, so a fetched value counts at the
    // next question without another Init.
    DailyRewardManager::Instance().Init(record, [] { return ConfigValue("dailyreward_enable", "false").GetBool(); });
    DailyGiftRuntime::Instance().Init(record);
    co_return;
}

Task<> BootstrapHandler::InitDailyQuest() {
    // All four conditions must hold, and they are read anew at each call. With the feature enabled
    // and the other keys at their defaults, level 1 is locked and level 2 unlocks, since day 0 and
    // 0 plays are enough. Without "dailyquest_enable" the quests stay locked.
    auto unlocked = [] {
        return ConfigValue("dailyquest_enable", "false").GetBool() &&
               Global::CurrentMainLevel() >= ConfigValue("dailyquest_unlocklevel", "2").GetInt() &&
               ProgressManager::Instance().GetCurrentDay() >= ConfigValue("dailyquest_dayunlock", "0").GetInt() &&
               PlayerDataTracker::ReplayCountTotal() >= ConfigValue("dailyquest_playcount", "0").GetInt();
    };
    // The record is fetched through a function that ensures it exists, rather than handed over as
    // a pointer that may be null.
    DailyQuestManager::Instance().Init([] { return &SavePackage::Default().EnsureDailyQuestData(); },
                                       Assets::Load<DailyQuestConfig>(DailyQuestConfig::AssetKey), unlocked,
                                       [] { return std::optional(ConfigValue("DailyQuestResetHour", "5").GetInt()); });
    // HasInstance is asked first, so a question that comes when there is no quest manager is
    // answered with false.
    SaveHooks::Current().areDailyQuestsUnlocked = [] {
        return DailyQuestManager::HasInstance() && DailyQuestManager::Instance().Unlocked();
    };
    DailyQuestRuntime::Instance().Init();
    co_return;
}

Task<> BootstrapHandler::InitTallyhub() {
    // Not awaited: a slow answer from the event service does not delay the loading bar, and the
    // common properties are set without waiting for it.
    TallyhubManager::Instance().Init(BuildSetting("EVENT_API_KEY"), BuildSetting("EVENT_ENDPOINT")).Forget();
    SetCommonProperties();
    co_return;
}

// Gives analytics the player's state at start. The life and level values are read here, so the
// life system must be set up first. The attribution fields begin as "Unattributed". A missing
// resource or user record yields 0 coins or an empty id instead of failing.
void BootstrapHandler::SetCommonProperties() {
    SavePackage& save = SavePackage::Default();
    const BigInt coins = save.resourceData ? save.resourceData->Get(ResourceType::CoinToken) : BigInt(0);
    LifeManager& lives = LifeManager::Instance();
    TallyhubManager::Instance().SetProperties({
        {"current_level", Global::CurrentMainLevel()},
        {"ua_network", "Unattributed"},
        {"ua_campaign", "Unattributed"},
        {"ua_adgroup", "Unattributed"},
        {"ua_creative", "Unattributed"},
        {"firebase_exp", Json()},
        {"balance_coin_n", Json::Number(coins.ToString())},
        {"balance_life_n", lives.CurrentLife()},
        {"balance_lifeinf_n", lives.LifeInf()},
        {"user_id", save.userData ? save.userData->id : std::string()},
        {"current_mode", Json::MakeArray({"Normal"})},
        {"active_day_n", PlayerDataTracker::GetActiveDay()},
        {"connection_type", ConnectionType()},
        {"win_streak_n", PlayerDataTracker::WinStreak()},
        {"lose_streak_n", PlayerDataTracker::LoseStreak()},
    });
}

// Connects the services with each other and starts what needs no further waiting. Most of the work
// here is registering handlers that run much later, so they fetch managers and configuration when
// called instead of keeping today's values.
void BootstrapHandler::OnInit() {
    SceneObject& memory = SceneObject::Create("LowMemoryRelease");
    memory.Add<LowMemoryRelease>();
    memory.KeepAcrossLoads();
    AdManager& ads = AdManager::Instance();
    // One revenue event goes to three services. The level is read when the event arrives, so it is
    // the one current at that moment.
    AdTracker::Instance().sendRevenueEvent.Connect([](const ImpressionData& data) {
        const int32_t level = Global::CurrentLevelAds();
        AppsflyerManager::Instance().LogAdRevenue(data);
        AdjustManager::Instance().SendRevenue(data, level);
        FirebaseAnalysticManager::Instance().LogAdRevenue(data, level, true);
    });
    // A starting ad is reported to the vibrator as a loss of focus.
    ads.onAdStarted.Connect([](PlacementType) { Vibrator::Instance().ProcessApplicationFocus(false); });
    ads.onAdRemoved.Connect([] { UiHooks::Current().adRemoved(); });
    // Pays the ad break reward after an interstitial, and only when the policy in force enables
    // it. A rewarded video ends at the first test, and a reward text that yields no rewards grants
    // nothing.
    ads.onADFinished.Connect([](PlacementType type) {
        const AdConfig* policy = AdManager::Instance().Config();
        if (type != PlacementType::Interstitial || !policy || !policy->adBreakEnable) return;
        if (auto rewards = RewardHandler::GetRewards(policy->adBreakReward))
            RewardHandler::GrantRewards("ad_break", "free_to_play", *rewards);
    });
    ads.onADInitialized.Connect([this] {
        Log::Info("{} ADManager initialized", Name());
        StartAttribution();
    });
    // A failed ad start leads to attribution just like a successful one, since installs are to be
    // counted even without ads.
    ads.onADNotInitialized.Connect([this] {
        Log::Info("{} ADManager initialize FAILED", Name());
        StartAttribution();
    });
    // Covers the case that neither of the two ad events ever comes.
    StartAttributionLater().Forget();
    // Just a failed rewarded video gets a message, because that is the ad the player asked for.
    ads.onADFailed.Connect([](PlacementType type) {
        if (type == PlacementType::RewardedAd) ShowAdErrorMessage().Forget();
    });
    // Asking for a review can take the player out of the game, so the ad shown on return is held
    // back: 30 s after the request and 10 s after the review.
    ReviewHandler::OnRequested().Connect(
        [] { AdManager::Instance().BlockAd(PlacementType::OpenAd, kReviewRequestedBlock); });
    ReviewHandler::OnReviewed().Connect([] { AdManager::Instance().BlockAd(PlacementType::OpenAd, kReviewedBlock); });
    VexpendManager::Instance().onConversionDataSuccess.Connect([this] { OnConfigFetched(); });
    // Vexpend is set up first and then given the conversion data already held by AppsflyerManager.
    // Data that arrives later reaches it through the connection below.
    FirebaseManager::onInit().Connect([this] {
        InitVexpend();
        VexpendManager::Instance().OnConversionDataSuccess(AppsflyerManager::Instance().conversionData);
    });
    AppsflyerManager::Instance().onConversionDataReceived.Connect(
        [](const Json& data) { VexpendManager::Instance().OnConversionDataSuccess(data); });
    if (SavePackage::Default().userData)
        AppsflyerManager::Instance().SetCustomerId(SavePackage::Default().userData->id);
    FirebaseRemoteConfigManager::Instance().onReady.Connect([this] { OnConfigFetched(); });
    // The first run of the session. It does nothing while the permission is missing; the grant
    // callback set in InitNotification then makes up for it.
    NotificationManager::Instance().CreateDailyNotifications();
    InitDebugOption();
    LifeManager::Instance().UpdateLife();
    TrackerManager::Instance().StartTracker();
}

// Called by the ad system's answer and also by the 20 s timer, so both Init calls can come more
// than once in a session.
void BootstrapHandler::StartAttribution() {
    Log::Info("{} Start initialize MMP Adjust & Appsflyer", Name());
    InitAdjust();
    InitAppsFlyer();
}

Task<> BootstrapHandler::StartAttributionLater() {
    // Unscaled time, so a slowed or paused game does not stretch the wait.
    co_await Delay(kAttributionFallback, Clock::Unscaled);
    Log::Info("{} attribution services start by themselves", Name());
    StartAttribution();
}

void BootstrapHandler::InitAdjust() {
    // The debug switch is read when attribution starts, so a value fetched before then counts.
    AdjustManager::Instance().Init(sdk::ConfigHandler::GetConfig(), ConfigValue("AdjustDebugMode", "FALSE").GetBool());
}

void BootstrapHandler::InitAppsFlyer() {
    AppsflyerManager::Instance().Init(ConfigValue("AppsflyerDebugMode", "").GetBool(), sdk::ConfigHandler::GetConfig());
}

void BootstrapHandler::InitVexpend() { VexpendManager::Instance().Init(); }

// Runs at start and again after a fetch, so a changed "DebugMode" adds or removes the console
// without a restart.
void BootstrapHandler::InitDebugOption() {
    if (ConfigValue("DebugMode", "true").GetBool())
        DebugConsoleInitializer::Init(std::make_unique<CustomDebugOption>());
    else
        DebugConsoleInitializer::Destroy();
}

// Writes the fetched values over the shipped ones. A remote "Music" is logged and skipped because
// it is a player's setting, while "AdConfig" goes in.
void BootstrapHandler::ApplyRemoteValues() {
    ConfigDictionary& dictionary = ConfigValueManager::Instance().ConfigDictionary();
    for (const auto& [key, value] : FirebaseRemoteConfigManager::Instance().AllValues()) {
        if (IsGameOwnKey(key)) {
            Log::Error("{} the remote key \"{}\" names one of the game's own stored keys; it is not applied", Name(),
                       key);
            continue;
        }
        dictionary.SetValue(key, value, true);
    }
}

// Collects the level entries anew from all fetched values. "RemoteLevel_5" is taken;
// "vx__RemoteLevel_5" is passed over, since targeted values come in through GetDataByConversion
// instead. The loader receives the complete table, even when it is empty.
void BootstrapHandler::RebuildRemoteLevels() {
    std::map<std::string, std::string> table;
    for (const auto& [key, value] : FirebaseRemoteConfigManager::Instance().AllValues()) {
        if (key.find("RemoteLevel") == std::string::npos || key.find("vx__") != std::string::npos) continue;
        std::optional<Json> targeted;
        if (VXRemoteConfig::Instance()) targeted = VXRemoteConfig::GetDataByConversion(key);
        // A string is taken as it stands, since dumping it would add quotation marks; other JSON
        // is turned into text.
        const std::string override = targeted ? (targeted->IsString() ? targeted->AsString() : targeted->Dump()) : "";
        Log::Info("RemoteLevel Contain Key: {}", key);
        Log::Info("LevelGetBy VXRemote: {}", override);
        // Decided by whether an override exists, not by its text, so an empty targeted string
        // still replaces the fetched value.
        table[key] = targeted ? override : value;
    }
    RemoteLevelLoader::Instance().UpdateConfig(std::move(table));
}

// Can run several times, since conversion data and the remote configuration both lead here, so its
// steps have to bear repetition.
void BootstrapHandler::OnConfigFetched() {
    Log::Info("{} ON CONFIG FETCHED", Name());
    // Each step stands alone: one that fails is logged and the others still run.
    auto run = [](const char* what, auto&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error("{} {}: {}; what was in force stays", Name(), what, error.what());
        }
    };
    // Must stay first: the steps after it read the dictionary that this one fills.
    run("remote values", [this] { ApplyRemoteValues(); });
    run("daily quests", [] {
        // The remembered availability is dropped before the runtime is told, so that it does not
        // act on the old answer.
        if (DailyQuestManager::HasInstance()) DailyQuestManager::Instance().InvalidateAvailability();
        if (DailyQuestRuntime* quests = DailyQuestRuntime::Running()) quests->OnAvailabilityChanged();
    });
    run("home buttons", [] {
        PanelManager* panels = PanelManager::Instance();
        // A fetch may finish before there is a panel manager or a home screen; there is then
        // nothing to refresh.
        if (!panels) return;
        if (MainGamePanel* panel = panels->GetPanel<MainGamePanel>()) {
            panel->RefreshEndlessModeButton();
            panel->RefreshDailyQuestButton();
            panel->RefreshDailyGiftButton();
        }
    });
    run("AdConfig", [] {
        // An empty or unreadable text gives no policy, and SetAdConfig is then not called.
        if (auto policy = ParseAdConfig(ConfigValue("AdConfig", "").GetString(), "after a fetch"))
            AdManager::Instance().SetAdConfig(*policy);
    });
    run("VibrationConfig", [] {
        const std::string text = ConfigValue("VibrationConfig", "").GetString();
        // An empty text leaves the vibration settings alone. One that fails to parse throws before
        // ApplyConfig is reached, and the wrapper logs it.
        if (!text.empty()) Vibrator::Instance().ApplyConfig(VibrationConfig::FromJsonText(text));
    });
    run("debug menu", [this] { InitDebugOption(); });
    run("remote levels", [this] { RebuildRemoteLevels(); });
    run("lives", [] {
        // Read once, so the manager and the listeners of the event get the same answer.
        const bool enabled = ConfigValue("Enabled_Life", "").GetBool();
        LifeManager::Instance().SetLifeEnabled(enabled);
        EventManager::Raise(UpdateLifeEvent{enabled});
    });
    run("game values", [] {
        Global::SetGameTheme(-1);
        Global::UpdateConfig();
    });
    // Carries the newly configured daily limits to the two managers, which were given theirs as
    // plain numbers at Init.
    run("video offers", [] {
        FreeGemManager::Instance().SetMaxReward(Global::FreeGemPerDay());
        BonusCoinManager::Instance().SetMaxReward(Global::BonusCoinPerDay());
    });
}

}  // namespace lf
