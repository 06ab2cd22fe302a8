/*
 * Samples the network on a repeating timer and answers direct questions about it. OnStart sets up
 * the timer, whose Check hands the device's reachability to the hook in the world's state. The
 * static questions also obey the forced-offline switch kept there; the samples do not, so a device
 * on wifi that is forced offline still reports "wifi".
 */
#include "shell/connectivity/InternetVerifier.h"

#include "engine/host/Host.h"

namespace lf {
namespace {

// The verifier's state that outlives any one instance in its world.
struct ConnectivityState {
    bool forceOffline = false;
    InternetVerifier::PropertyHook setProperty;
};

ConnectivityState& State() { return Engine::Current().Static<ConnectivityState>(); }

Reachability DeviceReachability() { return Host::Current().NetworkReachability(); }

}  // namespace

void InternetVerifier::SetPropertyHook(PropertyHook hook) { State().setProperty = std::move(hook); }

std::string_view InternetVerifier::ConnectionType(Reachability reachability) {
    switch (reachability) {
        case Reachability::NotReachable:
            return "offline";
        case Reachability::Carrier:
            return "mobile_data";
        case Reachability::LocalNetwork:
            return "wifi";
    }
    // A value that none of the cases names ends up here.
    return "unknown";
}

bool InternetVerifier::IsInternetAvailable() {
    return !IsForceOffline() && DeviceReachability() != Reachability::NotReachable;
}

bool InternetVerifier::CheckInternetAndShowMessage() {
    if (IsInternetAvailable()) return true;
    // The instance is needed only on the offline path; an available connection returns without
    // touching it.
    InternetVerifier& verifier = Instance();
    if (verifier.onShowMessage) verifier.onShowMessage();
    return false;
}

void InternetVerifier::ForceCheckInternetOffline(bool state) { State().forceOffline = state; }

// With no engine there is no state to read, and the answer is false.
bool InternetVerifier::IsForceOffline() { return Engine::HasCurrent() && State().forceOffline; }

Task<> InternetVerifier::WaitForInternet() { co_return; }

void InternetVerifier::CheckForInternet() {
    if (!isChecking && !IsInternetAvailable()) isChecking = true;
}

void InternetVerifier::OnStart() {
    MonoSingleton::OnStart();
    Owner().KeepAcrossLoads();
    CheckInternet();
}

void InternetVerifier::OnDestroy() {
    // The repeating callback holds `this`, so it has to stop before the object is gone.
    _repeat.Cancel();
    _isRepeatChecking = false;
}

void InternetVerifier::CheckInternet() {
    // An override that refuses leaves the timer unstarted. Only OnStart calls this, so it is not
    // asked a second time.
    if (!CanCheckInternet()) return;
    _repeat.Repeat(kCheckInterval, kCheckInterval, Clock::Scaled, [this] { Check(); });
    _isRepeatChecking = true;
}

void InternetVerifier::Check() {
    const std::string_view type = ConnectionType(DeviceReachability());
    if (const PropertyHook& hook = State().setProperty) hook(kConnectionTypeProperty, type);
}

}  // namespace lf
