#pragma once
// Runs the app-analytics service's dependency check once at start-up and announces, through onInit, that the
// service can be used.
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"
#include "sdk/analytics/IAppAnalytics.h"

namespace lf {

class FirebaseManager : public MonoSingleton<FirebaseManager> {
public:
    // The world's listeners of the service's start.
    static Signal<>& onInit();

    Task<> Init();
    bool IsReady() const { return isReady; }
    DependencyStatus Status() const { return _dependencyStatus; }

protected:
    // Kept across scene loads, as every manager that start-up creates.
    void OnStart() override {
        MonoSingleton::OnStart();
        Owner().KeepAcrossLoads();
    }

private:
    bool isReady = false;
    DependencyStatus _dependencyStatus = DependencyStatus::UnavailableOther;
};

}  // namespace lf
