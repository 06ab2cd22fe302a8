#pragma once
// Starts the advertising platform's conversion plug-in and reports every paid ad impression to it. The
// access tokens are never logged, nor anything about them but whether one is set.
#include <string>

#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

struct ImpressionData;

class TiktokManager : public MonoSingleton<TiktokManager> {
public:
    static constexpr auto kPendingWarningAfter = std::chrono::seconds(30);

    bool debugMode = false;

    void InitTiktok(std::string iosAccessToken, std::string iosAppId, std::string iosTiktokAppId,
                    std::string androidAccessToken, std::string androidAppId, std::string androidTiktokAppId);
    void TrackAdImpression(const ImpressionData& impression);

    bool IsInitialized() const { return _isInitialized; }
    bool IsInitializing() const { return _isInitializing; }

protected:
    // Kept across scene loads, as every manager that start-up creates.
    void OnStart() override {
        MonoSingleton::OnStart();
        Owner().KeepAcrossLoads();
    }

private:
    static bool ValidateAppIds(const std::string& appId, const std::string& tiktokAppId, const std::string& platform);
    void OnInitialized(bool success, int code, const std::string& message);
    Task<> WarnWhenPending();

    bool _isInitialized = false;
    bool _isInitializing = false;
    bool _secretConfigured = false;
    std::string _androidAppId, _androidTiktokAppId, _iosAppId, _iosTiktokAppId;
};

}  // namespace lf
