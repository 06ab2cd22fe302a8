#pragma once
// What the panels and widgets need of the managers above them: the click sound and the light vibration of a
// button, whether ads are on and when they were removed, and the answer of a condition group. Start-up fills
// the hooks once those managers exist; unfilled, each answers as a fresh install with no sound device would:
// silent, still, ads on, every condition group met.
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Signal.h"

namespace lf {

class Component;
class ConditionGroup;

struct UiHooks {
    // Plays a clip once on the shared effect source; skipped while effects are off or the clip is unset.
    std::function<void(const AudioClipPtr& clip, float volume)> playOneShot;
    // The shared click sound `index` of the sound configuration; null when there is none.
    std::function<AudioClipPtr(int index)> clickSound;
    // The light vibration preset, when vibration is switched on.
    std::function<void()> vibrateLight;
    // Whether ads are on (the progress facade).
    std::function<bool()> isAd;
    // Whether a condition group is met for the component that asks.
    std::function<bool(const ConditionGroup& group, Component& handler)> conditionValid;
    // Raised by the ad service when the player removed ads.
    Signal<> adRemoved;

    // The hooks of the current world.
    static UiHooks& Current();

    static void PlayOneShot(const AudioClipPtr& clip, float volume);
    static AudioClipPtr ClickSound(int index);
    static void VibrateLight();
    static bool IsAd();
    static bool IsValid(const ConditionGroup& group, Component& handler);
};

}  // namespace lf
