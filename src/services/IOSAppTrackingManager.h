#pragma once
// The tracking-authorisation request of the ad manager's start-up; this platform has no such prompt, so it
// completes at once.
#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class IOSAppTrackingManager : public MonoSingleton<IOSAppTrackingManager> {
public:
    Task<> Request();

protected:
    void OnStart() override {
        MonoSingleton::OnStart();
        Owner().KeepAcrossLoads();
    }
};

}  // namespace lf
