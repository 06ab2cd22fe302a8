#pragma once
// Steers the squad sideways: a horizontal drag of the pointer becomes a target x, which the squad's body
// follows in each physics step, and the sideways speed drives the "move" and "speed" animation parameters of
// the leader and of every soldier. The drag is relative: only how far the finger travels counts.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Animator;
class Body;
class SkinPlayer;

class PlayerController : public Component {
public:
    static constexpr float kNotApplied = 999;  // the remembered parameters before the first application
    static constexpr float kMinDeltaTime = 0.0001f;

    float sensitivity = 6;  // metres of x per full screen width of drag
    float maxRange = 3;     // metres either side of the middle
    float edgeSoftness = 0.15f;
    float moveLerpSpeed = 18;  // per second, exponential
    float maxVisualSpeed = 8;  // metres per second that count as full strafe
    float animDamp = 12;       // per second
    bool syncCrowdAnimation = true;
    float moveDeadZone = 0.08f;
    float animParamDampTime = 0.08f;  // seconds
    float idleMoveValue = 0;
    float leftMoveValue = -1;
    float rightMoveValue = 1;
    float idleRunAnimSpeed = 1;
    float minMoveAnimSpeed = 0.6f;
    float maxMoveAnimSpeed = 1.6f;
    float stopAnimSpeed = 0;

    void InitGame();
    void StartGame();
    void PauseGame();
    void Stop();
    void HandleGamePlay() { StartGame(); }
    void HandleGamePause() { PauseGame(); }
    void HandleGameStop() { Stop(); }
    void OnLoseGame() { Stop(); }
    void BindLeaderSkinPlayer(SkinPlayer&) { FindAnimator(); }

    void SetMoveAnimation(float moveValue, float speedValue, bool force);
    // The raw x limited to the range; beyond it the excess is shortened by the softness first.
    float ApplyEdgeSoftClamp(float x) const;
    // "move" and "speed" for a normalized sideways speed.
    float MoveValueFor(float visualSpeed) const;
    float SpeedValueFor(float visualSpeed) const;

    bool IsMoving() const { return _move; }
    bool IsDragging() const { return _isDragging; }
    float TargetX() const { return _targetX; }
    float VisualSpeed() const { return _visualSpeed; }

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    void FindAnimator();
    void FindBody();
    void ReadDrag();
    void UpdateAnimationSpeed();
    void OnAnySkinApplied(SkinPlayer& skin);
    void Halt();

    bool _move = false;
    Ref<Animator> _anim;
    Ref<Body> _rb;
    float _firstClickNormalizedX = 0;
    float _basePlayerXAtClick = 0;
    float _targetX = 0;
    float _lastX = 0;
    float _visualSpeed = 0;  // -1 to 1
    bool _isDragging = false;
    float _currentMoveAnimValue = kNotApplied;
    float _currentSpeedAnimValue = kNotApplied;
};

}  // namespace lf
