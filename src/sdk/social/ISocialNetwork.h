#pragma once
// The social network's app SDK: started with the app id and client token, it then takes the app's
// activation, which its audience reports count from.
#include <functional>
#include <string>

namespace lf {

struct SocialNetworkConfig {
    std::string appId;
    std::string clientToken;  // a secret: never logged
    bool cookie = true;
    bool logging = true;
    bool status = true;
    bool xfbml = false;  // markup parsing
    bool frictionlessRequests = true;
    std::string locale = "en_US";
};

class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;

    // `onInitialized` runs once, on a later frame, whether or not the start succeeded.
    virtual void Init(const SocialNetworkConfig& config, std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace lf
