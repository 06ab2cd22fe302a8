/*
 * Holds one slot per outside service in the state of the current engine and fills a slot on first
 * request. The getters go through `Held`, which builds the local class only when its slot is
 * empty, while `Install` overwrites the slot directly. `SetFiles` has to run before the first
 * `RemoteConfig` or `Attribution` call, because the paths are handed over only when those objects
 * are built.
 */
#include "sdk/Sdk.h"

#include "engine/scene/Engine.h"
#include "sdk/ads/LocalAdMediation.h"
#include "sdk/analytics/LocalAppAnalytics.h"
#include "sdk/analytics/LocalRemoteConfig.h"
#include "sdk/attribution/LocalAttribution.h"
#include "sdk/attribution/LocalConversionPlugin.h"
#include "sdk/review/LocalReviewService.h"
#include "sdk/social/LocalSocialNetwork.h"

namespace lf {
namespace {

struct SdkState {
    SdkFiles files;
    std::unique_ptr<IAdMediation> ads;
    std::unique_ptr<IAppAnalytics> appAnalytics;
    std::unique_ptr<IRemoteConfig> remoteConfig;
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<IConversionPlugin> conversionPlugin;
    std::unique_ptr<IReviewService> review;
    std::unique_ptr<ISocialNetwork> socialNetwork;
};

SdkState& State() { return Engine::Current().Static<SdkState>(); }

// `Interface` is what the slot holds, `Local` what is built for it. On a filled slot the arguments
// are ignored.
template <typename Interface, typename Local, typename... Args>
Interface& Held(std::unique_ptr<Interface>& slot, Args&&... args) {
    if (!slot) slot = std::make_unique<Local>(std::forward<Args>(args)...);
    return *slot;
}

}  // namespace

void Sdk::SetFiles(SdkFiles files) { State().files = std::move(files); }
const SdkFiles& Sdk::Files() { return State().files; }

IAdMediation& Sdk::Ads() { return Held<IAdMediation, LocalAdMediation>(State().ads); }
IAppAnalytics& Sdk::AppAnalytics() { return Held<IAppAnalytics, LocalAppAnalytics>(State().appAnalytics); }
IRemoteConfig& Sdk::RemoteConfig() {
    SdkState& state = State();
    return Held<IRemoteConfig, LocalRemoteConfig>(state.remoteConfig, state.files.remoteConfigFile);
}
IAttribution& Sdk::Attribution() {
    SdkState& state = State();
    return Held<IAttribution, LocalAttribution>(state.attribution, state.files.conversionDataFile);
}
IConversionPlugin& Sdk::ConversionPlugin() {
    return Held<IConversionPlugin, LocalConversionPlugin>(State().conversionPlugin);
}
IReviewService& Sdk::Review() { return Held<IReviewService, LocalReviewService>(State().review); }
ISocialNetwork& Sdk::SocialNetwork() { return Held<ISocialNetwork, LocalSocialNetwork>(State().socialNetwork); }

// Goes through `Ads`, so an empty slot is filled here as well. The cast gives null when the
// installed service is of another class.
LocalAdMediation* Sdk::LocalAds() { return dynamic_cast<LocalAdMediation*>(&Ads()); }

// Replacing a service destroys the previous one, so references handed out earlier by its getter
// must not be kept. Installing null empties the slot, and the next getter call builds the local
// class again.
void Sdk::Install(std::unique_ptr<IAdMediation> service) { State().ads = std::move(service); }
void Sdk::Install(std::unique_ptr<IAppAnalytics> service) { State().appAnalytics = std::move(service); }
void Sdk::Install(std::unique_ptr<IRemoteConfig> service) { State().remoteConfig = std::move(service); }
void Sdk::Install(std::unique_ptr<IAttribution> service) { State().attribution = std::move(service); }
void Sdk::Install(std::unique_ptr<IConversionPlugin> service) { State().conversionPlugin = std::move(service); }
void Sdk::Install(std::unique_ptr<IReviewService> service) { State().review = std::move(service); }
void Sdk::Install(std::unique_ptr<ISocialNetwork> service) { State().socialNetwork = std::move(service); }

}  // namespace lf
