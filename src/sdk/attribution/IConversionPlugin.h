#pragma once
// The advertising platform's conversion plug-in: started with the app's ids and access tokens, it takes ad
// revenue events.
#include <functional>
#include <string>

#include "engine/data/Json.h"

namespace lf {

struct ConversionPluginConfig {
    std::string androidAccessToken, androidAppId, androidTiktokAppId;
    std::string iosAccessToken, iosAppId, iosTiktokAppId;
    bool debugMode = false;
    bool detailedLog = false;
};

class IConversionPlugin {
public:
    virtual ~IConversionPlugin() = default;

    // `done(success, code, message)` runs once, on a later frame.
    virtual void Initialize(const ConversionPluginConfig& config,
                            std::function<void(bool success, int code, const std::string& message)> done) = 0;
    virtual void StartTrack() = 0;
    virtual void TrackAdRevenue(const std::string& eventId, const Json& values) = 0;
};

}  // namespace lf
