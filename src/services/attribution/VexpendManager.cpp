/*
 * Creates the library object as a child of its own at start, then drives the components found in
 * it. OnStart has to come before Init, which without that object only logs.
 */
#include "services/attribution/VexpendManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "sdk/attribution/AttributionCost.h"
#include "services/attribution/VXRemoteConfig.h"

namespace lf {

void VexpendManager::OnStart() {
    MonoSingleton::OnStart();
    Owner().KeepAcrossLoads();
    if (!Templates::Has(KEY)) {
        Log::Error("{} no template {}", Owner().Name(), KEY);
        return;
    }
    vexpendObj = Ref<SceneObject>(&Templates::Instantiate(KEY, &Owner().Tf()));
}

void VexpendManager::Init() {
    Log::Info("{} INIT VX-ATTRIBUTION", Owner().Name());
    SceneObject* library = vexpendObj.Get();
    if (!library) return;
    // The three lookups are independent: a component missing from the template skips only its own
    // step.
    if (auto* bridge = library->GetInChildren<CostAnalyticsBridge>(true)) bridge->SetAnalyticsInitialized(true);
    if (auto* tracking = library->GetInChildren<CostAttributionTracking>(true)) tracking->StartTracking(nullptr);
    if (auto* remote = library->GetInChildren<VXRemoteConfig>(true)) remote->Init();
}

void VexpendManager::OnConversionDataSuccess(const std::optional<Json>& conversionData) {
    if (SceneObject* library = vexpendObj.Get())
        if (auto* remote = library->GetInChildren<VXRemoteConfig>(true))
            remote->OnConversionDataSuccess(conversionData);
    // Raised after the data was handed on, and also when it was refused or there is no library
    // object.
    onConversionDataSuccess();
}

}  // namespace lf
