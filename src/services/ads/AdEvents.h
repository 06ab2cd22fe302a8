#pragma once
// The event-analytics events that the full-screen placements send about their ads.
#include <optional>
#include <string>

namespace lf {

struct MediationAdInfo;

class AdEvents {
public:
    // "ad_request" of a load that succeeded; `loadTime` in seconds.
    static void Loaded(const MediationAdInfo& info, const std::optional<std::string>& placement, float loadTime);
    // "ad_request" of a load that failed; `network` is none when the service names none.
    static void LoadFailed(const char* format, const std::optional<std::string>& network, const std::string& errorType,
                           const std::string& errorCode, const std::optional<std::string>& placement, float loadTime);
    static void Clicked(const MediationAdInfo& info, const std::optional<std::string>& placement);
    static void Completed(const MediationAdInfo& info, const char* endType, float duration,
                          const std::optional<std::string>& placement);
};

}  // namespace lf
