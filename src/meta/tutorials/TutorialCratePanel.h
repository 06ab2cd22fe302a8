#pragma once
// What the two first-failure crates share: the crate that drops and opens, the input lock, the coins that are
// promised when the crate comes and announced when it opens, the pop-up that pays them, and plain typing.
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class CanvasGroup;
class RigAnimation;
class Text;
class TutorialRewardShowPanel;

class TutorialCratePanel : public Panel {
public:
    static constexpr const char* Source = "tutorial_reward";
    static constexpr const char* Group = "free_to_play";
    // The crate's animations.
    static constexpr const char* DropAnimation = "Drop";
    static constexpr const char* IdleAnimation = "Idle";
    static constexpr const char* OpenAnimation = "Open";
    static constexpr const char* IdleOpenAnimation = "Idle-Open";
    // What a shown part plays in a loop while it is up (the alarm's blinking), when it has one.
    static constexpr const char* LoopAnimation = "Loop";

    Ref<RigAnimation> anim;
    Ref<SceneObject> rectLock;

    // Shows the panel and brings the crate; completes once the crate can be tapped.
    virtual Task<> SetUp() = 0;
    // The crate's tap handler: the first tap opens it, later ones do nothing.
    void OnOpenButtonClicked();
    bool IsOpen() const { return _open; }

    // "RewardTutorial" coins; a negative setting gives nothing rather than taking coins away.
    static int32_t Amount();

protected:
    virtual Task<> Opening() = 0;

    // The whole reward waits in the unclaimed-reward record until the pop-up's instalments take it out.
    static void PromiseReward();
    static void AnnounceReward();
    // Shows the crate and plays `first` once, then `then` in a loop.
    void PlayCrate(const char* first, const char* then);
    // The pop-up, set up and shown; null when it cannot be made.
    static Task<Ref<TutorialRewardShowPanel>> OpenRewardPopUp();

    static Task<> Fade(Ref<CanvasGroup> group, float to, std::chrono::milliseconds duration);
    // One UTF-16 unit at a time, the wait after each; no sound and no size fixing.
    static Task<> Type(Ref<Text> target, std::string text, std::chrono::milliseconds perUnit);
    static void Play(const AudioClipPtr& clip);
    // Shows or hides a part; a part shown with a "Loop" animation plays it.
    static void SetShown(const Ref<SceneObject>& object, bool shown);

    bool _open = false;
};

}  // namespace lf
