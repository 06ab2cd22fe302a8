#pragma once
// The local stand-in of the social network's SDK: it starts a frame after it is asked when it is given an
// app id and a client token, and records the start and the app's activation in the SentLog under "social".
#include <memory>

#include "sdk/social/ISocialNetwork.h"

namespace lf {

class LocalSocialNetwork : public ISocialNetwork {
public:
    void Init(const SocialNetworkConfig& config, std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return *_initialized; }
    void ActivateApp() override;

private:
    // Shared with the answer on its way, which may outlive a stand-in that a test replaced.
    std::shared_ptr<bool> _initialized = std::make_shared<bool>(false);
};

}  // namespace lf
