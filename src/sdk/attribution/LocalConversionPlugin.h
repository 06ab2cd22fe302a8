#pragma once
// The local stand-in of the conversion plug-in: it starts a moment after it is asked when app ids are given,
// and records revenue events in the SentLog under "conversion".
#include "engine/core/Task.h"
#include "sdk/attribution/IConversionPlugin.h"

namespace lf {

class LocalConversionPlugin : public IConversionPlugin {
public:
    void Initialize(const ConversionPluginConfig& config,
                    std::function<void(bool, int, const std::string&)> done) override;
    void StartTrack() override { _tracking = true; }
    void TrackAdRevenue(const std::string& eventId, const Json& values) override;

private:
    Task<> Answer(bool success, std::function<void(bool, int, const std::string&)> done);

    bool _tracking = false;
};

}  // namespace lf
