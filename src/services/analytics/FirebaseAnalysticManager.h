#pragma once
// The app-analytics wrapper: switches collection on at start-up, marks the builders ready, and turns each
// paid ad impression into revenue events.
#include <cstdint>
#include <string>

#include "foundation/singletons/MonoSingleton.h"

namespace lf {

struct ImpressionData;

class FirebaseAnalysticManager : public MonoSingleton<FirebaseAnalysticManager> {
public:
    static constexpr const char* OPEN_AD = "open";
    static constexpr const char* NATIVE_AD = "native";
    static constexpr const char* REWARDED_VIDEO = "reward";
    static constexpr const char* INTER_AD = "inter";

    void Init();
    bool IsReady() const { return isReady; }

    // `round` is not used.
    void LogAdRevenue(const ImpressionData& data, int32_t level, bool round);
    static void SendRevenue(const std::string& eventName, const std::string& trackingMode,
                            const ImpressionData& impressionData, const std::string& levelAndRound);

protected:
    // Kept across scene loads, as every manager that start-up creates.
    void OnStart() override {
        MonoSingleton::OnStart();
        Owner().KeepAcrossLoads();
    }

private:
    bool isReady = false;
};

}  // namespace lf
