/*
 * Finds the animator under the soldier, inactive children included, and then raises one signal
 * shared by the whole engine instance. The lookup comes first so that listeners reading
 * CurrentAnimator during the call get the present one.
 */
#include "run/player/SkinPlayer.h"

#include "engine/scene/Animator.h"
#include "engine/scene/Engine.h"

namespace lf {
namespace {

struct SkinEvents {
    Signal<SkinPlayer&> onAnySkinApplied;
};

}  // namespace

Signal<SkinPlayer&>& SkinPlayer::OnAnySkinApplied() { return Engine::Current().Static<SkinEvents>().onAnySkinApplied; }

void SkinPlayer::OnEnable() {
    FindAnimator();
    OnAnySkinApplied().Invoke(*this);
}

void SkinPlayer::Apply() {
    FindAnimator();
    OnAnySkinApplied().Invoke(*this);
}

void SkinPlayer::DisableMesh() {
    if (SceneObject* normal = mainmesh.Get()) normal->SetActive(false);
    if (SceneObject* alternative = tesstmehs.Get()) alternative->SetActive(true);
}

void SkinPlayer::FindAnimator() { _currentAnimator = Owner().GetInChildren<Animator>(true); }

}  // namespace lf
