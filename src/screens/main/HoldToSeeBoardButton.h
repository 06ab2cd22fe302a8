#pragma once
// Hold to see the board: fades the panel away while the finger is down and back when it lifts.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace lf {

class CanvasGroup;

class HoldToSeeBoardButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr Seconds FadeTime = 0.2s;

    Ref<CanvasGroup> canvasGroup;

    void OnHold();
    void Exit();

    void OnPointerDown(const PointerEventData&) override { OnHold(); }
    void OnPointerUp(const PointerEventData&) override { Exit(); }

private:
    void FadeTo(Tween& running, Tween& started, float alpha);

    Tween _show, _hide;
};

}  // namespace lf
