/*
 * Awaits the service's dependency check, keeps its status and fires the current engine's onInit
 * signal if the status is Available or UnavailableOther.
 */
#include "services/analytics/FirebaseManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "sdk/Sdk.h"

namespace lf {
namespace {

struct InitSignal {
    Signal<> signal;
};

}  // namespace

Signal<>& FirebaseManager::onInit() { return Engine::Current().Static<InitSignal>().signal; }

Task<> FirebaseManager::Init() {
    if (isReady) co_return;
    // Set before the first co_await, so a second call made while the check is pending returns at
    // once. IsReady therefore says that Init has begun, not that the check passed.
    isReady = true;
    try {
        _dependencyStatus = co_await Sdk::AppAnalytics().CheckAndFixDependencies();
        Log::Info("FIREBASE INITIALIZED {}", DependencyStatusName(_dependencyStatus));
        if (_dependencyStatus == DependencyStatus::Available) {
            onInit()();
        } else if (_dependencyStatus == DependencyStatus::UnavailableOther) {
            Log::Error("UnavailableOther: {}", DependencyStatusName(_dependencyStatus));
            onInit()();
        } else {
            Log::Error("Could not resolve all Firebase dependencies: {}", DependencyStatusName(_dependencyStatus));
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace lf
