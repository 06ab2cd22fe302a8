/*
 * Puts a waiting overlay on screen and keeps track of the current one. ShowAsync builds the panel
 * from its template, replaces the overlay held so far and sets the new one up. The close button
 * appears after a timeout. Hide removes the held overlay, and Dismiss removes the panel it is
 * called on.
 */
#include "services/ads/WaitingPanel.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiImage.h"

namespace lf {
namespace {

struct WaitingState {
    // The reference lives in the current engine's statics, not in a global variable.
    Ref<WaitingPanel> instance;
};

Ref<WaitingPanel>& Held() { return Engine::Current().Static<WaitingState>().instance; }

// The first object of that name at or below `root`, inactive ones included.
SceneObject* FindByName(SceneObject& root, const std::string& name) {
    // The search goes depth first, so a match deep in an earlier child wins over a nearer one in a
    // later child.
    if (root.Name() == name) return &root;
    for (size_t i = 0; i < root.ChildCount(); ++i)
        if (SceneObject* found = FindByName(root.ChildAt(i), name)) return found;
    return nullptr;
}

}  // namespace

WaitingPanel* WaitingPanel::Instance() { return Held().Get(); }

Task<WaitingPanel*> WaitingPanel::ShowAsync(float backGroundAlpha, float timeout) {
    SceneObject* object = co_await Templates::InstantiateAsync(PREFAB_ADDRESS, nullptr);
    auto* panel = object ? object->Get<WaitingPanel>() : nullptr;
    // Thrown before Hide, so a failed template leaves the overlay held so far in place.
    if (!panel) throw std::runtime_error(std::string("the template ") + PREFAB_ADDRESS + " has no waiting panel");
    Hide();  // one overlay at a time
    Held() = Ref<WaitingPanel>(panel);
    panel->SetUp(backGroundAlpha, timeout);
    co_return panel;
}

void WaitingPanel::Hide() {
    Ref<WaitingPanel>& held = Held();
    if (WaitingPanel* panel = held.Get()) {
        // Switched off first, so the overlay is inactive whenever the destruction takes effect.
        panel->Owner().SetActive(false);
        SceneObject::Destroy(&panel->Owner());
    }
    held = Ref<WaitingPanel>();
}

void WaitingPanel::SetUp(float backGroundAlpha, float timeout) {
    SceneObject& root = Owner();
    if (SceneObject* close = FindByName(root, "Close")) closeBtn = Ref<SceneObject>(close);
    if (SceneObject* background = FindByName(root, "BackGround"))
        if (auto* image = background->Get<UiImage>()) backGroundImg = Ref<UiImage>(image);
    // Only the opacity changes; the image keeps its colour. A template without this image or the
    // close button is accepted, and the step is skipped.
    if (UiImage* image = backGroundImg.Get()) image->color.a = backGroundAlpha;
    root.SetActive(true);
    if (SceneObject* close = closeBtn.Get()) close->SetActive(false);
    ShowCloseAfter(timeout).Forget();
}

Task<> WaitingPanel::ShowCloseAfter(float timeout) {
    // Real time is used so that a game paused by time scale 0 does not hold the button back.
    co_await Delay(Seconds(timeout), Clock::Realtime);
    if (SceneObject* close = closeBtn.Get()) close->SetActive(true);
}

void WaitingPanel::Dismiss() {
    // The held panel goes through Hide, which also clears the reference. A panel that has been
    // replaced destroys itself alone and leaves the newer overlay up.
    if (Held().Get() == this) {
        Hide();
        return;
    }
    SceneObject::Destroy(&Owner());
}

}  // namespace lf
