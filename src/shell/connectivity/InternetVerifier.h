#pragma once
// Watches the device's network: 2 s after it starts and every 2 s after that it samples the reachability
// and hands it to the event analytics as the common property "connection_type"; screens that need the
// internet ask it whether it is there. It stands in the start-up scene and is kept across scene loads.
#include <functional>
#include <string_view>

#include "engine/core/DelayedCall.h"
#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

enum class Reachability;

class InternetVerifier : public MonoSingleton<InternetVerifier> {
public:
    static constexpr std::string_view kConnectionTypeProperty = "connection_type";
    static constexpr auto kCheckInterval = 2s;  // game time

    // Where a sample goes: the event-analytics wrapper's SetProperty, which start-up fills. One per world;
    // without one the samples go nowhere.
    using PropertyHook = std::function<void(std::string_view name, std::string_view value)>;
    static void SetPropertyHook(PropertyHook hook);

    // The text of a reachability: "offline", "mobile_data", "wifi", or "unknown".
    static std::string_view ConnectionType(Reachability reachability);

    // False while forced offline, else whether the device reports any route.
    static bool IsInternetAvailable();
    // True when the internet is available; otherwise raises onShowMessage on the manager.
    static bool CheckInternetAndShowMessage();
    static void ForceCheckInternetOffline(bool state);
    static bool IsForceOffline();
    static Task<> WaitForInternet();

    virtual bool CanCheckInternet() { return true; }
    virtual void CheckForInternet();

    bool isChecking = false;
    // The samples are running.
    bool IsRepeatChecking() const { return _isRepeatChecking; }
    std::function<void()> onShowMessage;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void CheckInternet();
    void Check();

    DelayedCall _repeat;
    bool _isRepeatChecking = false;
};

}  // namespace lf
