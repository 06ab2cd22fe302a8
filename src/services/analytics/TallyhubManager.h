#pragma once
// The one door through which the game sends events to the event-analytics client. Callers track an event by
// name with named values; the wrapper adds the common properties (a stored set of player facts) to every
// event that carries values and hands it to the client. Until the client has started, events are dropped.
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/data/Json.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class TallyhubManager : public MonoSingleton<TallyhubManager> {
public:
    static constexpr const char* CommonPropertiesPrefsKey = "Tallyhub.CommonProperties";

    // One named value; a null value is sent as the text "null".
    struct TallyhubParam {
        std::string Key;
        Json Value;
    };
    using Properties = std::vector<std::pair<std::string, Json>>;

    static TallyhubParam Param(std::string key, Json value) { return {std::move(key), std::move(value)}; }
    // The only tracking call: never throws, drops the event while the client is not running.
    static void Track(const std::string& eventName, const std::vector<TallyhubParam>& parameters = {});

    // Waits one frame, then starts the client; without an endpoint nothing is started and the wrapper stays
    // not ready, which is no failure.
    Task<> Init(std::string apiKey, std::string endpoint);
    bool IsReady() const { return isReady; }

    void SetProperty(const std::string& key, Json value);
    void SetProperties(const Properties& properties);
    const Properties& CommonProperties();

    void Record(const std::string& eventName);
    void Record(const std::string& eventName, const Properties& parameters);

    static std::string FormatParamValue(const Json& value);

protected:
    // Kept across scene loads, as every manager that start-up creates.
    void OnStart() override {
        MonoSingleton::OnStart();
        Owner().KeepAcrossLoads();
    }

private:
    void EnsureCommonPropertiesLoaded();
    static Properties LoadCommonProperties();
    void SaveCommonProperties();
    static void Store(Properties& set, const std::string& key, Json value);

    bool isReady = false;
    std::optional<Properties> _commonProperties;
};

// Builds one event-analytics event: the first value of a key wins, an empty key is ignored.
class TallyhubEventBuilder {
public:
    static TallyhubEventBuilder Create(std::string eventName);
    TallyhubEventBuilder& Add(const std::string& key, Json value);
    void AddObject(const std::string& key, Json value);
    const TallyhubManager::Properties& Parameters() const { return _parameters; }
    static bool IsReady();
    bool IsParameterValid() const { return !_parameters.empty(); }
    void Push();

private:
    std::string eventName;
    TallyhubManager::Properties _parameters;
};

}  // namespace lf
