#pragma once
// The add-on of every button of the game: a click sound and a light vibration on click, a pause of `timeDelay`
// seconds in which further clicks are ignored, and a press that scales the button down while it is held.
#include "engine/audio/AudioClip.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace lf {

class Animator;
class Button;

class ButtonCustom : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Which shared click sound a button plays: the open and the close click, else the plain one.
    static constexpr int PlainClick = 0, OpenClick = 1, CloseClick = 2;

    float timeDelay = 1;  // seconds the button stays disabled after a click
    bool soundClick = true;
    bool isOpenButton = false;
    bool isCloseButton = false;
    bool vibration = true;
    bool anim = true;
    float scaleValue = 0.92f;   // the pressed scale, a factor of the original one
    float animDuration = 0.2f;  // seconds of the press and release tweens

    // A clip of its own that replaces the shared click sounds.
    void SetSoundButton(AudioClipPtr clip) { _soundButton = std::move(clip); }
    // Which of the shared click sounds this button plays.
    int ClickSoundIndex() const;
    // What a click plays: its own clip, else the shared one of the sound configuration; none without either.
    AudioClipPtr ClickClip() const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

private:
    void Awake() override;
    void OnDestroy() override;

    void OnClick();
    Task<> Click();

    AudioClipPtr _soundButton;
    Ref<Button> button;
    CancellationSource cts;
    Tween currentMotionHandle;
    Ref<Animator> animator;
    Vec3 originalScale{1.0f};
};

}  // namespace lf
