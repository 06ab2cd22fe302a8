#pragma once
// The remote-configuration wrapper: fetches and activates the remote values once per start, records which
// experiment values the player has as the common property "firebase_exp", and announces that remote values
// are ready, whether the fetch worked or not.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class FirebaseRemoteConfigManager : public MonoSingleton<FirebaseRemoteConfigManager> {
public:
    static constexpr int64_t kFetchTimeoutMs = 60000;

    Signal<> onReady;
    std::vector<std::string> experimentKeys{"AdConfig", "UseRewardInLose", "LevelPack", "UseRewardBuyBooster",
                                            "GameTheme"};

    // Fire and forget.
    void Init();
    bool IsReady() const { return isReady; }
    std::vector<std::pair<std::string, std::string>> AllValues() const;

    void ApplyFirebaseExperimentProperty();
    static void SetFirebaseExpProperty(const std::optional<std::vector<std::string>>& value);
    // The text of one member of a JSON object ("variant_test" when `fieldName` is blank), or none.
    static std::optional<std::string> GetVariantFromJson(const std::string& rawJson, std::string fieldName);

protected:
    // Kept across scene loads, as every manager that start-up creates.
    void OnStart() override {
        MonoSingleton::OnStart();
        Owner().KeepAcrossLoads();
    }

private:
    Task<> Fetch();
    Task<> FetchComplete();

    bool isReady = false;
};

}  // namespace lf
