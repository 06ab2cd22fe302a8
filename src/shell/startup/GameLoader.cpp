/*
 * Takes the game from the loading scene to the game scene. Start sets up logging, display and
 * language, then launches the Load coroutine without waiting for it. Load runs in strict sequence:
 * transition, localization, font, bootstrap, GameEventHandler, scene change. The app-open ad runs
 * as a second coroutine beside it once the bootstrap has completed. Without a current host the
 * display set-up is skipped.
 */
#include "shell/startup/GameLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/host/Host.h"
#include "foundation/config/Global.h"
#include "run/match/GameEventHandler.h"
#include "services/ads/AdConfig.h"
#include "services/ads/AdManager.h"
#include "services/analytics/ProgressManager.h"
#include "shell/language/LocalizationManager.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/TransitionGameplay.h"
#include "shell/startup/BootstrapHandler.h"
#include "shell/startup/StartHandler.h"

namespace lf {
namespace {

constexpr int kWidestResolution = 1080;
constexpr int kLowestFrameRate = 60;
constexpr auto kBeforeBootstrap = 100ms;
constexpr auto kOpenAdPoll = 100ms;

// The handler stays reachable for the rest of the run: the services' wiring calls back into it.
struct BootstrapSlot {
    std::shared_ptr<BootstrapHandler> handler;
};

}  // namespace

// Caps the width at 1080 and keeps the aspect ratio: 1440x3200 has a ratio of 0.45 and becomes
// 1080x2400, while 720x1600 stays as it is. A height of 0 counts as 1, which avoids a division by
// zero.
glm::ivec2 GameLoader::ResolutionFor(int width, int height) {
    const int newWidth = width < kWidestResolution ? width : kWidestResolution;
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    return {newWidth, RoundToInt(static_cast<float>(newWidth) / aspect)};
}

// 60 is a floor, not a cap: 59.94 becomes 60, 144 stays 144.
int GameLoader::TargetFrameRateFor(double refreshRate) {
    const int whole = static_cast<int>(TruncToInt64(refreshRate));
    return whole > kLowestFrameRate ? whole : kLowestFrameRate;
}

void GameLoader::Start() {
    SetUpLogging();
    SetUpDisplay();
    LocalizationManager::PreselectStoredLanguage();
    Load().Forget();
}

void GameLoader::SetUpLogging() {
    // Without a store or without the key logging is off; only the value 1 turns it on.
    Log::SetEnabled(Prefs::HasStore() && Prefs::Store().GetInt("EnableLog", 0) == 1);
    if (!Host::HasCurrent()) return;
    Host& host = Host::Current();
    Log::Info("SET FRAMERATE {} device: {}", host.TargetFrameRate(), host.RefreshRate());
}

void GameLoader::SetUpDisplay() {
    if (!Host::HasCurrent()) return;
    Host& host = Host::Current();
    const Vec2 screen = host.ScreenSize();
    const glm::ivec2 resolution = ResolutionFor(static_cast<int>(screen.x), static_cast<int>(screen.y));
    host.SetResolution(resolution.x, resolution.y, true);
    host.SetTargetFrameRate(TargetFrameRateFor(host.RefreshRate()));
    host.SetMultiTouch(false);
}

Task<> GameLoader::Load() {
    Log::Info("Loading Scene");
    co_await TransitionGameplay::Instance().TriggerStart();
    co_await LocalizationManager::Instance().Init();
    co_await TransitionGameplay::Instance().LoadFont();
    co_await Delay(kBeforeBootstrap, Clock::Scaled);
    auto bootstrap = std::make_shared<BootstrapHandler>();
    Engine::Current().Static<BootstrapSlot>().handler = bootstrap;
    co_await bootstrap->Init([](float fraction) { TransitionGameplay::Instance().OnProgress(fraction); });
    Log::Info("Boostrap Load Done");
    // Beside the sequence, not in it: the sequence goes on while the ad waits to be ready.
    ShowOpenAd().Forget();
    co_await GameEventHandler().Init();
    LoadMenuScene();
}

void GameLoader::LoadMenuScene() {
    Log::Info("{} LOAD MENU SCENE", Owner().Name());
    std::shared_ptr<SceneLoader> loader = SceneLoader::Start(GameSceneKey);
    loader->onSceneLoaded = [](SceneLoader& loaded) { loaded.ActiveScene().Forget(); };
    loader->onScenePresented = [](SceneLoader&) { StartHandler::Start(); };
}

Task<> GameLoader::ShowOpenAd() {
    AdManager& ads = AdManager::Instance();
    const AdConfig* policy = ads.Config();
    // The null test must come first, as the next one dereferences policy. With openAdLevelStart at
    // 5, a CurrentMainLevel of 3 gives 4 and no ad; 4 gives 5 and goes on.
    if (!policy || Global::CurrentMainLevel() + 1 < policy->openAdLevelStart || !ProgressManager::Instance().IsAd())
        co_return;
    const double until = Time::TimeSinceStart() + policy->openAdWaitTime;
    while (!ads.IsAdReady(PlacementType::OpenAd) && Time::TimeSinceStart() <= until)
        co_await Delay(kOpenAdPoll, Clock::Scaled);
    // The loop ends on a ready ad or on the deadline, so readiness has to be asked again before
    // showing.
    if (ads.IsAdReady(PlacementType::OpenAd)) co_await ads.ShowAd(PlacementType::OpenAd, "", "", true, 0);
}

}  // namespace lf
