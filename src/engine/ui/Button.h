#pragma once
// A control that raises onClick when tapped while it is interactable: its own switch and every canvas group
// above it. It shows its state (normal, highlighted, pressed, disabled) by tinting its target graphic or by
// swapping that image's sprite. The darker lower lip of the game's buttons is part of their template.
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiImage.h"

namespace lf {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    enum class Transition : uint8_t { None, ColorTint, SpriteSwap };
    enum class State : uint8_t { Normal, Highlighted, Pressed, Disabled };

    struct Tints {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    Signal<> onClick;
    Transition transition = Transition::ColorTint;
    Tints tints;
    SpritePtr highlightedSprite, pressedSprite, disabledSprite;
    // The graphic that shows the state; the image on the button's object when not set.
    Ref<Graphic> targetGraphic;

    bool Interactable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }
    State CurrentState() const;
    RectTransform& RectTf() const;

    // Shows the current state on the target graphic; the UI does it before every frame is drawn.
    void ApplyState();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Graphic* Target() const;

    bool _interactable = true;
    bool _pressed = false, _hovered = false;
};

}  // namespace lf
