/*
 * Pointer events only set flags here; CurrentState turns them into one state together with the
 * interactable switches, and ApplyState paints that state on the target graphic. An event changes
 * no visuals itself, so the new look appears at the next ApplyState. Enabling registers the button
 * with the UI system, and disabling resets it and takes it out.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace lf {

bool Button::Interactable() const { return _interactable && CanvasGroup::InteractableAt(Owner()); }

Button::State Button::CurrentState() const {
    // The order of the tests is the priority: disabled beats pressed, and pressed beats hovered.
    if (!Interactable()) return State::Disabled;
    if (_pressed) return State::Pressed;
    return _hovered ? State::Highlighted : State::Normal;
}

RectTransform& Button::RectTf() const {
    auto* rect = dynamic_cast<RectTransform*>(&Tf());
    if (!rect) throw std::logic_error("a button needs an object made with a RectTransform");
    return *rect;
}

Graphic* Button::Target() const {
    if (targetGraphic) return targetGraphic.Get();
    return Get<UiImage>();
}

void Button::ApplyState() {
    Graphic* target = Target();
    if (!target) return;
    const State state = IsActiveAndEnabled() ? CurrentState() : State::Normal;
    if (transition == Transition::ColorTint) {
        // Indexed by State, so the entries must keep the order of that enum.
        const Color tint[] = {tints.normal, tints.highlighted, tints.pressed, tints.disabled};
        target->SetStateTint(tint[int(state)]);
    } else if (transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<UiImage*>(target)) {
            // Normal has no sprite of its own: its null entry passes nullptr as the override.
            const SpritePtr* sprite[] = {nullptr, &highlightedSprite, &pressedSprite, &disabledSprite};
            image->SetOverrideSprite(sprite[int(state)] ? *sprite[int(state)] : nullptr);
        }
    }
}

void Button::OnPointerDown(const PointerEventData&) { _pressed = true; }
void Button::OnPointerUp(const PointerEventData&) { _pressed = false; }
void Button::OnPointerEnter(const PointerEventData&) { _hovered = true; }
void Button::OnPointerExit(const PointerEventData&) { _hovered = false; }

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && Interactable()) onClick();
}

void Button::OnEnable() { UiSystem::Current().AddButton(this); }

void Button::OnDisable() {
    // Cleared first, so that no press or hover carries over to the next enabling.
    _pressed = _hovered = false;
    if (!Engine::HasCurrent()) return;
    ApplyState();
    UiSystem::Current().RemoveButton(this);
}

}  // namespace lf
