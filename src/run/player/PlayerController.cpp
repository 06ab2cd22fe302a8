/*
 * Update turns the pointer into _targetX, FixedUpdate moves the body part of the way there, and
 * the next Update measures how far the transform really moved to choose the animation. The
 * animation therefore follows the squad's motion and not the finger. _move gates both steps:
 * StartGame sets it, while InitGame, Halt and disabling clear it. SetMoveAnimation remembers the
 * last values it sent, so they can be applied again when a skin changes.
 */
#include "run/player/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/scene/Animator.h"
#include "engine/scene/AnimatorController.h"
#include "engine/scene/Engine.h"
#include "run/player/SkinPlayer.h"
#include "run/squad/CrowdManager.h"

namespace lf {
namespace {

constexpr float kMinVisualSpeed = 0.0001f;

// The share of the remaining distance to cover in this step. The exponential form gives the same
// result however the time is divided: at rate 18 a step of 0.02 s covers about 30%, and two steps
// cover as much as one of 0.04 s. A zero delta gives 0.
float Follow(float rate, float deltaTime) { return std::clamp(1.0f - std::exp(-rate * deltaTime), 0.0f, 1.0f); }

}  // namespace

void PlayerController::Awake() {
    FindBody();
    // The body moves only in physics steps; interpolation smooths the frames drawn between them.
    if (Body* body = _rb.Get()) body->SetInterpolates(true);
    _targetX = _lastX = Tf().Position().x;
    FindAnimator();
}

void PlayerController::Start() { _targetX = _lastX = Tf().Position().x; }

void PlayerController::OnEnable() {
    SkinPlayer::OnAnySkinApplied().Connect(this, &PlayerController::OnAnySkinApplied);
    FindAnimator();
}

void PlayerController::OnDisable() {
    SkinPlayer::OnAnySkinApplied().Disconnect(this, &PlayerController::OnAnySkinApplied);
    SetMoveAnimation(idleMoveValue, stopAnimSpeed, true);
    _isDragging = false;
    _move = false;
}

// The squad's own figure, if it has one: the first animator below that takes the steering's parameters and is
// not a soldier's, as the crowd drives those. The labels' animators below only show and hide them.
void PlayerController::FindAnimator() {
    static const int moveHash = Animator::StringToHash("move"), speedHash = Animator::StringToHash("speed");
    const CrowdManager* crowd = Get<CrowdManager>();
    const Transform* soldiers = crowd ? crowd->playerParent.Get() : nullptr;
    std::vector<Animator*> animators;
    Owner().GetAllInChildren<Animator>(animators, true);
    // Cleared first, so that a search without a match leaves no animator and not a stale one.
    _anim = {};
    for (Animator* animator : animators) {
        const AnimatorController* controller = animator->Controller().get();
        if (!controller || controller->FindParameter(moveHash) < 0 || controller->FindParameter(speedHash) < 0)
            continue;
        if (soldiers && animator->Owner().Tf().IsChildOf(*soldiers)) continue;
        _anim = Ref<Animator>(animator);
        return;
    }
}

void PlayerController::FindBody() {
    if (!_rb) _rb = Get<Body>();
}

// --- run states ---

void PlayerController::InitGame() {
    _move = false;
    _targetX = _lastX = _visualSpeed = 0;
    _isDragging = false;
    FindBody();
    // The body is kinematic: it has no velocities to clear, only a pose.
    if (Body* body = _rb.Get()) {
        body->SetPosition(Vec3(0.0f));
        body->SetRotation(Quat(1, 0, 0, 0));
    }
    Tf().SetPositionAndRotation(Vec3(0.0f), Quat(1, 0, 0, 0));
    SetMoveAnimation(idleMoveValue, stopAnimSpeed, true);
}

void PlayerController::StartGame() {
    _move = true;
    _isDragging = false;
    // Resuming after a pause also comes through here. Aiming at the present x drops what was left
    // of the old target, so the squad stays put until the next drag.
    _targetX = _lastX = Tf().Position().x;
    _visualSpeed = 0;
    SetMoveAnimation(idleMoveValue, idleRunAnimSpeed, true);
}

void PlayerController::PauseGame() { Halt(); }

void PlayerController::Stop() { Halt(); }

// Leaves _targetX as it is, since FixedUpdate ignores it while _move is false and StartGame sets
// it anew.
void PlayerController::Halt() {
    _move = false;
    _isDragging = false;
    _visualSpeed = 0;
    SetMoveAnimation(idleMoveValue, stopAnimSpeed, true);
}

// --- the frame ---

void PlayerController::Update() {
    if (!_move) {
        SetMoveAnimation(idleMoveValue, stopAnimSpeed, false);
        return;
    }
    ReadDrag();
    UpdateAnimationSpeed();
}

void PlayerController::ReadDrag() {
    const Input& input = Input::World();
    const float screenWidth = std::max(Engine::Current().ScreenSize().x, 1.0f);
    const float pointerX = input.PointerPosition().x / screenWidth;
    if (input.PointerDownThisFrame()) {
        // A press only anchors the drag at the finger and at the squad's present x, so touching
        // the screen far from the squad does not make it jump.
        _isDragging = true;
        _firstClickNormalizedX = pointerX;
        _basePlayerXAtClick = Tf().Position().x;
    }
    if (input.PointerUpThisFrame()) {
        _isDragging = false;
    } else if (_isDragging && !input.PointerDownThisFrame()) {
        // With a sensitivity of 6, a drag over a quarter of the screen width puts the target 1.5 m
        // from the anchor. After the release the target stays, and the body goes on toward it.
        _targetX = ApplyEdgeSoftClamp(_basePlayerXAtClick + sensitivity * (pointerX - _firstClickNormalizedX));
    }
}

void PlayerController::FixedUpdate() {
    if (!_move) return;
    Body* body = _rb.Get();
    if (!body) return;
    const Vec3 position = body->Position();
    const float t = Follow(moveLerpSpeed, Time::FixedDeltaTime());
    body->MovePosition({position.x + t * (_targetX - position.x), position.y, position.z});
}

void PlayerController::UpdateAnimationSpeed() {
    const float deltaTime = Time::DeltaTime();
    const float x = Tf().Position().x;
    float speed = 0;
    // Sideways speed as a share of maxVisualSpeed: 0.1 m in 0.02 s is 5 m/s, which gives 0.625 at
    // a maximum of 8. A maximum of nearly zero leaves the speed at 0 and avoids the division.
    if (maxVisualSpeed > kMinVisualSpeed)
        speed = std::clamp((x - _lastX) / std::max(deltaTime, kMinDeltaTime) / maxVisualSpeed, -1.0f, 1.0f);
    _lastX = x;
    _visualSpeed += (speed - _visualSpeed) * Follow(animDamp, deltaTime);
    SetMoveAnimation(MoveValueFor(_visualSpeed), SpeedValueFor(_visualSpeed), false);
}

// --- rules ---

float PlayerController::ApplyEdgeSoftClamp(float x) const {
    if (edgeSoftness > 0 && std::fabs(x) > maxRange) {
        const float excess = std::fabs(x) - maxRange;
        x = std::copysign(maxRange + (1.0f - edgeSoftness) * excess, x);
    }
    return std::clamp(x, -maxRange, maxRange);
}

float PlayerController::MoveValueFor(float visualSpeed) const {
    const float magnitude = std::fabs(visualSpeed);
    if (magnitude <= moveDeadZone) return idleMoveValue;
    const float side = visualSpeed < 0 ? leftMoveValue : rightMoveValue;
    // Blends from idle toward the side's value: with the defaults, a speed of -0.5 gives -0.5.
    return idleMoveValue + std::min(magnitude, 1.0f) * (side - idleMoveValue);
}

float PlayerController::SpeedValueFor(float visualSpeed) const {
    const float magnitude = std::fabs(visualSpeed);
    if (magnitude <= moveDeadZone) return idleRunAnimSpeed;
    const float span = 1.0f - moveDeadZone;
    // Rescales the part above the dead zone to 0 to 1. With the defaults, 0.54 gives (0.54 - 0.08)
    // / 0.92 = 0.5 and so a playback speed of 1.1.
    const float u = span > 0 ? std::clamp((magnitude - moveDeadZone) / span, 0.0f, 1.0f) : 0.0f;
    return minMoveAnimSpeed + u * (maxMoveAnimSpeed - minMoveAnimSpeed);
}

// --- animation ---

void PlayerController::SetMoveAnimation(float moveValue, float speedValue, bool force) {
    // Stored even when there is no animator, so that one found later can be given the current
    // values.
    _currentMoveAnimValue = moveValue;
    _currentSpeedAnimValue = speedValue;
    if (Animator* animator = _anim.Get()) {
        // Forced values apply at once, for state changes; the others are damped over
        // animParamDampTime, for the frame-by-frame updates. The crowd call below gets the same
        // target values without the flag.
        if (force) {
            animator->SetFloat("move", moveValue);
            animator->SetFloat("speed", speedValue);
        } else {
            const float deltaTime = std::max(Time::DeltaTime(), kMinDeltaTime);
            animator->SetFloat("move", moveValue, animParamDampTime, deltaTime);
            animator->SetFloat("speed", speedValue, animParamDampTime, deltaTime);
        }
    }
    if (syncCrowdAnimation)
        if (CrowdManager* crowd = CrowdManager::Current()) crowd->SetAllSoldierMoveAnim(moveValue, speedValue);
}

void PlayerController::OnAnySkinApplied(SkinPlayer&) {
    FindAnimator();
    // Nothing has been sent yet, so there is nothing to repeat, and the marker value must not
    // reach an animator.
    if (_currentMoveAnimValue == kNotApplied) return;
    SetMoveAnimation(_currentMoveAnimValue, _currentSpeedAnimValue, true);
}

}  // namespace lf
