#include "shell/startup/BootstrapHandler.h"

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "foundation/config/ConfigTable.h"
#include "foundation/config/ConfigValue.h"
#include "foundation/config/ConfigValueManager.h"
#include "foundation/config/Global.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavePackage.h"
#include "meta/offers/BonusCoinManager.h"
#include "screens/actions/ActionReceiver.h"
#include "shell/audio/SoundManager.h"
#include "shell/haptics/Vibrator.h"
#include "shell/notifications/NotificationManager.h"

namespace lf {
namespace {

constexpr auto kStageTwoDelay = 300ms;
constexpr auto kAdManagerSettle = 1000ms;

}  // namespace

Task<> BootstrapHandler::Init(std::function<void(float)> onLoading) {
    _onLoading = std::move(onLoading);
    _steps.push_back(InitDatabase());
    _steps.push_back(InitPlayerData());
    _steps.push_back(InitConfigValue());
    _steps.push_back(InitGameProgressTracker());
    co_await WhenAll(std::move(_steps));
    _steps.clear();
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
    OnInit();
    co_await WhenAll(std::move(_steps));
    Log::Info("OnInitDone");
    _steps.clear();
}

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
    PlayerDataManager::Instance().Init(std::make_unique<SavePackage>());
    OnInitDone();
    co_return;
}

Task<> BootstrapHandler::InitConfigValue() {
    ConfigValueManager::Instance().Init();
    OnInitDone();
    co_return;
}

Task<> BootstrapHandler::InitGameProgressTracker() {
    // TODO: install the GameProgressTracker behind ProgressManager when the services land.
    OnInitDone();
    co_return;
}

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
    // TODO: wait for the app-analytics service, then start remote configuration, analytics and the pending
    // attempt rows, when the services land.
    co_await NextFrame();
    OnInitDone();
}

Task<> BootstrapHandler::InitSound() {
    co_await SoundManager::Instance().Init();
    OnInitDone();
}

Task<> BootstrapHandler::InitAdTracker() {
    OnInitDone();
    co_return;
}

Task<> BootstrapHandler::InitAdManager() {
    co_await NextFrame();
    // No tracking-consent prompt on this platform.
    co_await Delay(kAdManagerSettle, Clock::Scaled);
    const std::string adConfig = ConfigValue("AdConfig", "").GetString();
    (void)adConfig;
    // TODO: parse "AdConfig" (an unparsable text counts as none) and start the ad manager, when the services
    // land.
    OnInitDone();
}

Task<> BootstrapHandler::InitVibrator() {
    co_await Vibrator::Instance().Init();
    OnInitDone();
}

Task<> BootstrapHandler::InitNotification() {
    NotificationManager& notifications = NotificationManager::Instance();
    notifications.Init();
    notifications.onPermissionUpdated = [] { NotificationManager::Instance().CreateDailyNotifications(); };
    co_return;
}

Task<> BootstrapHandler::InitRemoteLevel() {
    // TODO: make sure the remote level loader exists, when the level builder lands.
    co_return;
}

Task<> BootstrapHandler::InitFacebook() {
    // TODO: start the social-network service and the advertising-conversion plug-in, each guarded, when the
    // services land.
    OnInitDone();
    co_return;
}

Task<> BootstrapHandler::InitLifeSystem() {
    // TODO: LifeManager.Init(Global.MaxLife, Global.DurationHeal, Global.EnabledLife), when lives land.
    OnInitDone();
    co_return;
}

Task<> BootstrapHandler::InitGameTracker() {
    Log::Info("Init tracker");
    // TODO: register the resource tracker, the level tracker and the UI action handler, when they land.
    ActionReceiver::Install();
    OnInitDone();
    co_return;
}

Task<> BootstrapHandler::InitVideoBar() {
    // TODO: the free-gem manager, when it lands.
    BonusCoinManager::Instance().Init(SavePackage::Default().bonusCoinData.get(), Global::BonusCoinPerDay());
    co_return;
}

Task<> BootstrapHandler::InitDailyReward() {
    // TODO: the daily-reward manager and runtime, when the daily reward lands.
    co_return;
}

Task<> BootstrapHandler::InitDailyQuest() {
    // TODO: the daily-quest manager and runtime, when the daily quests land.
    co_return;
}

Task<> BootstrapHandler::InitTallyhub() {
    // TODO: start the event-analytics wrapper and its common properties, when the services land.
    co_return;
}

void BootstrapHandler::OnInit() {
    // TODO: the service wiring arrives with the services.
}

}  // namespace lf
