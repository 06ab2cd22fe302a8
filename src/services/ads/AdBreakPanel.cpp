/*
 * Creates the overlay from its template, runs the countdown inside Create and then lets the panel
 * destroy itself. One engine-held reference names the current panel for Instance and Hide. Each
 * wait is followed by an IsAlive check, because the panel can be destroyed meanwhile.
 */
#include "services/ads/AdBreakPanel.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"

namespace lf {
namespace {

constexpr auto kLinger = 500ms;

struct AdBreakState {
    Ref<AdBreakPanel> instance;
};

Ref<AdBreakPanel>& Held() { return Engine::Current().Static<AdBreakState>().instance; }

}  // namespace

AdBreakPanel* AdBreakPanel::Instance() { return Held().Get(); }

std::string AdBreakPanel::TimeText(int32_t seconds) const {
    std::string text = _format;
    // Only the first placeholder is replaced, and a format without one is shown as it is.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(seconds));
    return text;
}

Task<AdBreakPanel*> AdBreakPanel::Create(std::string rewards) {
    SceneObject* object = co_await Templates::InstantiateAsync(PREFAB_ADDRESS, nullptr);
    auto* panel = object ? object->Get<AdBreakPanel>() : nullptr;
    if (!panel) throw std::runtime_error(std::string("the template ") + PREFAB_ADDRESS + " has no ad-break panel");
    Held() = Ref<AdBreakPanel>(panel);
    // Hide can empty the shared reference during the countdown, so a separate one tracks the panel
    // for the result.
    Ref<AdBreakPanel> kept(panel);
    co_await panel->SetUp(std::move(rewards));
    co_return kept.Get();
}

Task<> AdBreakPanel::SetUp(std::string rewards) {
    if (Text* reward = _rewardText.Get()) reward->SetText(std::move(rewards));
    Owner().SetActive(true);
    // With _time at 3 the loop lasts about three seconds; zero or less skips it.
    for (int32_t t = _time; t > 0;) {
        --t;
        if (Text* time = _timeText.Get()) time->SetText(TimeText(t));
        co_await Delay(1000ms);
        if (!IsAlive()) co_return;
    }
    Deactivate().Forget();
}

Task<> AdBreakPanel::Deactivate() {
    co_await Delay(kLinger);
    // Both Hide and the end of the countdown can start this, so the later one may find the panel
    // gone.
    if (!IsAlive()) co_return;
    Owner().SetActive(false);
    SceneObject::Destroy(&Owner());
}

void AdBreakPanel::Hide() {
    Ref<AdBreakPanel>& held = Held();
    if (AdBreakPanel* panel = held.Get()) panel->Deactivate().Forget();
    held = Ref<AdBreakPanel>();
}

}  // namespace lf
