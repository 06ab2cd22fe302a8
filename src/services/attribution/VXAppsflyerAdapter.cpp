/*
 * Polls the SDK for a device id in a detached coroutine: TryGet stores each answer, and a
 * non-empty one both ends the loop in Poll and goes to the stored callback.
 */
#include "services/attribution/VXAppsflyerAdapter.h"

#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "sdk/attribution/IAttribution.h"

namespace lf {

void VXAppsflyerAdapter::CheckAndGetAttributionID(std::function<void(const std::string& id)> callback) {
    _callback = std::move(callback);
    Poll().Forget();
}

void VXAppsflyerAdapter::TryGet() {
    ++_attempts;
    Log::Info("VXSDK - VXAppsflyerAdapter: Try to Get Adid");
    _attributionID = Sdk::Attribution().DeviceId();
    if (_attributionID.empty()) return;
    Log::Info("VXSDK - VXAppsflyerAdapter: Found an attributionID {}", _attributionID);
    if (_callback) _callback(_attributionID);
}

Task<> VXAppsflyerAdapter::Poll() {
    TryGet();
    for (size_t i = 0; i < std::size(kWaits) && _attributionID.empty(); ++i) {
        co_await Delay(Seconds(kWaits[i]), Clock::Realtime);
        // The adapter may have been destroyed during the wait, so no member is touched before this
        // check.
        if (!IsAlive()) co_return;
        // After the last wait there is only the check.
        if (i + 1 < std::size(kWaits)) TryGet();
    }
}

}  // namespace lf
