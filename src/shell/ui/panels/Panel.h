#pragma once
// The base of every screen and pop-up: the component on the root of a panel template. The panel manager creates
// it hidden, its opener fills and shows it, it is closed once and then destroyed, which releases its template.
// A subclass that overrides Close, Deactive or OnDestroy calls the base operation and adds its work around it.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/CompletionSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace lf {

class Animator;
class RectTransform;

class Panel : public Component {
public:
    // The trigger that starts the closing state of a panel's animator; that state ends by calling Deactive.
    static constexpr const char* CloseTrigger = "Close";

    std::string previousPanel;
    // Raised each time the panel is deactivated.
    Signal<> onClosed;
    Ref<Animator> animation;
    // When set, OnBack does nothing.
    bool overrideBack = false;
    bool isPersistant = false;
    AudioClipPtr openSFX, closeSFX;
    // Destroy the panel's object when it is deactivated.
    bool destroyOnDeactive = true;

    // Publishes Deactive to animation events, so that a closing state can end the closing. Done at start-up.
    static void PublishAnimationEvents();

    // The animator, looked up on the panel's object while missing.
    Animator* Animation();
    void SetAnimation(Animator* animator);
    // The panel's layout rectangle, looked up at first use.
    RectTransform& RectTf();

    virtual void Clear();
    // Run when the panel's object is destroyed (if it was ever active), and by Clear.
    void OnDestroy() override;
    virtual void Show();
    // Plays the closing and deactivates without destroying; WaitForClose is not completed.
    virtual void HideNoDestroy();
    // Plays the closing, which ends in Deactive.
    virtual void Hide();
    // The end of every closing.
    virtual void Deactive();
    // The opening.
    virtual void Active();
    // Closes once: later calls during the closing are ignored.
    virtual void Close();
    // Called once after creation, before the opener fills the panel; initialises the panels nested in it.
    virtual void PostInit();
    virtual void OnBack();

    void Destroy();
    void ClearCloseTrigger();
    // Completes at the first Close, not when the closing animation ends.
    CompletionSource<>::Awaiter WaitForClose() const { return ucs.Wait(); }
    bool IsClosing() const { return _isClosing; }

protected:
    CompletionSource<> ucs;

private:
    // An animator that can play the closing now.
    Animator* ClosingAnimator();

    Ref<RectTransform> _rectTransform;
    bool _isClosing = false;
};

}  // namespace lf
