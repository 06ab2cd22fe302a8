#pragma once
// The tracking-consent step of the ad manager's start-up. This platform has no consent prompt, so it never
// shows one.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class AppTrackingManager : public MonoSingleton<AppTrackingManager> {
public:
    // Always false: no consent dialog is shown.
    bool ShowDialog() { return false; }
    // Completes at once without calling `onClose`.
    Task<> ShowDialog(std::function<void()> onClose);

protected:
    void OnStart() override {
        MonoSingleton::OnStart();
        Owner().KeepAcrossLoads();
    }

private:
    std::vector<std::string> _testDevices;
    std::function<void()> _onClose;
};

}  // namespace lf
