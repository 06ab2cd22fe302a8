/*
 * Carries a panel from showing to its end. Active puts it on the manager's stack and list,
 * activates the object and plays the opening. Close leads through Hide to one of three endings:
 * the animator's closing state, the animation handler, or neither, and each is meant to arrive at
 * Deactive. Deactive takes the panel off the manager's books, raises onClosed and, if so set,
 * destroys the object.
 */
#include "shell/ui/panels/Panel.h"

#include <vector>

#include "engine/core/Failures.h"
#include "engine/scene/AnimationBindings.h"
#include "engine/scene/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/panels/PanelManager.h"
#include "shell/ui/panels/UIPanelAnimationHandler.h"

namespace lf {

void Panel::PublishAnimationEvents() { AnimationBindings::PublishEvent<Panel>("Deactive", &Panel::Deactive); }

Animator* Panel::Animation() {
    if (!animation) animation = Ref<Animator>(Get<Animator>());
    return animation.Get();
}

void Panel::SetAnimation(Animator* animator) { animation = Ref<Animator>(animator); }

RectTransform& Panel::RectTf() {
    if (!_rectTransform) _rectTransform = Ref<RectTransform>(dynamic_cast<RectTransform*>(&Tf()));
    return *_rectTransform;
}

// Virtual dispatch runs a subclass's clean-up here while the object itself lives on.
void Panel::Clear() { OnDestroy(); }

void Panel::OnDestroy() {}

void Panel::Show() { Active(); }

void Panel::Active() {
    // An object already active is neither registered again nor given a second opening.
    if (Owner().ActiveSelf()) return;
    PanelManager* manager = PanelManager::Instance();
    // Listeners to the shown event run here, while the object is still inactive.
    if (manager) manager->OnShown(*this);
    if (manager) manager->Register(*this);
    Owner().SetActive(true);
    if (auto* handler = Get<UIPanelAnimationHandler>()) handler->Show(nullptr);
}

void Panel::Close() {
    if (_isClosing) return;
    // Stays set until Deactive, so a second Close during the animation does not trigger it twice.
    _isClosing = true;
    Hide();
    // With an animation this completes while the panel is still visible; with none, Deactive has
    // already run and onClosed has been raised.
    ucs.TrySetResult();
}

// An animator plays only while its object is active, and only a controller with the trigger has a closing
// state; without either the closing falls through to the clips or to Deactive, so that it always ends.
Animator* Panel::ClosingAnimator() {
    Animator* animator = animation.Get();
    if (!animator || !animator->IsActiveAndEnabled() || !animator->Controller()) return nullptr;
    // A negative index means that the controller has no such parameter.
    if (animator->Controller()->FindParameter(Animator::StringToHash(CloseTrigger)) < 0) return nullptr;
    return animator;
}

void Panel::Hide() {
    try {
        if (!animation) animation = Ref<Animator>(Get<Animator>());
        if (Animator* animator = ClosingAnimator()) {
            animator->SetTrigger(CloseTrigger);
            return;
        }
        if (auto* handler = Get<UIPanelAnimationHandler>()) {
            // The callback may come after the panel is gone, so it holds a Ref and tests it
            // instead of keeping a bare this.
            handler->Hide([self = Ref<Panel>(this)] {
                if (self) self->Deactive();
            });
            return;
        }
    } catch (...) {
        Failures::ReportCurrent("Panel.Hide");
    }
    // Reached when there is nothing to play or when starting the animation threw, so a failure
    // still closes the panel.
    Deactive();
}

void Panel::HideNoDestroy() {
    const bool destroy = destroyOnDeactive;
    destroyOnDeactive = false;
    try {
        Animation();
        if (Animator* animator = ClosingAnimator()) {
            animator->SetTrigger(CloseTrigger);  // the flag stays cleared through the coming Deactive
            return;
        }
        if (auto* handler = Get<UIPanelAnimationHandler>()) {
            handler->Hide([self = Ref<Panel>(this), destroy] {
                if (!self) return;
                self->Deactive();
                // Put back only after Deactive has read the cleared flag; restoring it earlier
                // would destroy the panel.
                self->destroyOnDeactive = destroy;
            });
            return;
        }
    } catch (...) {
        Failures::ReportCurrent("Panel.HideNoDestroy");
    }
    Deactive();
    destroyOnDeactive = destroy;
}

void Panel::Deactive() {
    // Cleared first, so a panel kept alive can be shown and closed again.
    _isClosing = false;
    Owner().SetActive(false);
    if (PanelManager* manager = PanelManager::Instance()) {
        manager->OnHidden(*this);
        manager->DeRegister(*this);
    }
    onClosed.Invoke();
    // Comes last, so the manager and the listeners of onClosed are told before destruction is
    // requested.
    if (destroyOnDeactive) Destroy();
}

void Panel::PostInit() {
    std::vector<Panel*> nested;
    Owner().GetAllInChildren<Panel>(nested, true);
    // Skipping itself keeps the call from recursing without end, as the search can return this
    // panel too.
    for (Panel* panel : nested)
        if (panel != this) panel->PostInit();
}

void Panel::OnBack() {
    if (!overrideBack) Close();
}

void Panel::Destroy() { SceneObject::Destroy(&Owner()); }

void Panel::ClearCloseTrigger() {
    if (Animator* animator = Animation()) animator->ResetTrigger(CloseTrigger);
}

}  // namespace lf
