#pragma once
// Hosts the attribution-cost library (the object template "Vexpend", with the game's VXRemoteConfig and
// VXAppsflyerAdapter on it): starts it once the app-analytics service can be used, and passes it the
// install's conversion data, which re-applies the configuration.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/data/Json.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class VexpendManager : public MonoSingleton<VexpendManager> {
public:
    static constexpr const char* KEY = "Vexpend";

    Signal<> onConversionDataSuccess;
    Ref<SceneObject> vexpendObj;

    void Init();
    void OnConversionDataSuccess(const std::optional<Json>& conversionData);

protected:
    void OnStart() override;
};

}  // namespace lf
