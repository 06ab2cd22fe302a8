#include "shell/ui/UiHooks.h"

#include "engine/scene/Engine.h"

namespace lf {

UiHooks& UiHooks::Current() { return Engine::Current().Static<UiHooks>(); }

void UiHooks::PlayOneShot(const AudioClipPtr& clip, float volume) {
    UiHooks& hooks = Current();
    if (clip && hooks.playOneShot) hooks.playOneShot(clip, volume);
}

AudioClipPtr UiHooks::ClickSound(int index) {
    UiHooks& hooks = Current();
    return hooks.clickSound ? hooks.clickSound(index) : nullptr;
}

void UiHooks::VibrateLight() {
    UiHooks& hooks = Current();
    if (hooks.vibrateLight) hooks.vibrateLight();
}

bool UiHooks::IsAd() {
    UiHooks& hooks = Current();
    return hooks.isAd ? hooks.isAd() : true;
}

bool UiHooks::IsValid(const ConditionGroup& group, Component& handler) {
    UiHooks& hooks = Current();
    return hooks.conditionValid ? hooks.conditionValid(group, handler) : true;
}

}  // namespace lf
