#pragma once
// The outside services of the current world, each behind its narrow interface. Every one is the local
// stand-in unless something else was installed; a test installs its own before the game asks for it.
#include <memory>
#include <string>

namespace lf {

class IAdMediation;
class IAppAnalytics;
class IRemoteConfig;
class IAttribution;
class IConversionPlugin;
class IReviewService;
class ISocialNetwork;
class LocalAdMediation;

// Where the stand-ins find what the outside services would have said about this install.
struct SdkFiles {
    std::string remoteConfigFile;    // one JSON object of keys to texts; empty: no remote values
    std::string conversionDataFile;  // the attribution's conversion text; empty: none
};

class Sdk {
public:
    static void SetFiles(SdkFiles files);
    static const SdkFiles& Files();

    static IAdMediation& Ads();
    static IAppAnalytics& AppAnalytics();
    static IRemoteConfig& RemoteConfig();
    static IAttribution& Attribution();
    static IConversionPlugin& ConversionPlugin();
    static IReviewService& Review();
    static ISocialNetwork& SocialNetwork();
    // The ad stand-in when it is the one in use, else null.
    static LocalAdMediation* LocalAds();

    static void Install(std::unique_ptr<IAdMediation> service);
    static void Install(std::unique_ptr<IAppAnalytics> service);
    static void Install(std::unique_ptr<IRemoteConfig> service);
    static void Install(std::unique_ptr<IAttribution> service);
    static void Install(std::unique_ptr<IConversionPlugin> service);
    static void Install(std::unique_ptr<IReviewService> service);
    static void Install(std::unique_ptr<ISocialNetwork> service);
};

}  // namespace lf
