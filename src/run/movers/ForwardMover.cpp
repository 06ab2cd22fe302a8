/*
 * Moves the object along its direction each frame while the run state allows it, and releases it
 * after the step that takes it far enough behind. The run signals are connected at the first
 * enable and stay connected until destruction; _receiveRunEvents decides whether they have an
 * effect in between.
 */
#include "run/movers/ForwardMover.h"

#include <cmath>

#include "engine/core/Time.h"
#include "foundation/config/Global.h"
#include "foundation/pools/PoolItem.h"
#include "foundation/pools/PoolManager.h"
#include "run/flow/MainController.h"
#include "run/state/GameRunManager.h"

namespace lf {

void ForwardMover::OnEnable() {
    _ignoreBossBlock = false;
    SubscribeRunEvents();
    _receiveRunEvents = true;
    // Read from the manager because an object spawned in mid-run has missed the play event.
    // Enabling also resets _canMove and the boss exemption, so an owner has to set those after it.
    _isRunning = GameRunManager::Instance().IsRunning();
    _canMove = true;
}

void ForwardMover::OnDisable() {
    if (controlledByGameRunManager) _receiveRunEvents = false;
}

void ForwardMover::OnDestroy() {
    if (!_runEventsSubscribed) return;
    GameRunManager::OnPlay().Disconnect(this, &ForwardMover::ReceivePlay);
    GameRunManager::OnPause().Disconnect(this, &ForwardMover::ReceivePause);
    GameRunManager::OnStop().Disconnect(this, &ForwardMover::ReceiveStop);
    GameRunManager::OnStartGame().Disconnect(this, &ForwardMover::ReceiveStartGame);
    _runEventsSubscribed = false;
}

// Once for the object's lifetime: a pooled mover is enabled many times.
void ForwardMover::SubscribeRunEvents() {
    if (_runEventsSubscribed) return;
    GameRunManager::OnPlay().Connect(this, &ForwardMover::ReceivePlay);
    GameRunManager::OnPause().Connect(this, &ForwardMover::ReceivePause);
    GameRunManager::OnStop().Connect(this, &ForwardMover::ReceiveStop);
    GameRunManager::OnStartGame().Connect(this, &ForwardMover::ReceiveStartGame);
    _runEventsSubscribed = true;
}

void ForwardMover::ReceivePlay() {
    if (_receiveRunEvents) HandlePlay();
}

void ForwardMover::ReceivePause() {
    if (_receiveRunEvents) HandlePause();
}

void ForwardMover::ReceiveStop() {
    if (_receiveRunEvents) HandleStop();
}

void ForwardMover::ReceiveStartGame() {
    if (_receiveRunEvents) speed = static_cast<float>(Global::MoverSpeed()) / 10;  // configured in tenths
}

void ForwardMover::Update() {
    // Taken before MayMove, so an endless speed of zero stops the object in the same frame.
    if (std::optional<float> endless = MainController::CurrentEndlessMoveSpeed()) speed = *endless;
    if (!MayMove()) return;
    const Vec3 direction = Direction();
    if (direction == Vec3(0.0f)) return;
    Transform& tf = TF();
    Vec3 position = tf.Position() + direction * speed * Time::DeltaTime();
    if (lockY) position.y = fixedY;
    tf.SetPosition(position);
    if (position.z <= kReleaseZ) ReleaseBehind();
}

bool ForwardMover::MayMove() const {
    if (!_canMove || speed == 0) return false;
    if (!_ignoreBossBlock) return _isRunning;
    // An exempt mover asks the manager directly and does not use _isRunning; without a manager it
    // stands still.
    const GameRunManager* run = GameRunManager::Current();
    return run && run->IsRunningIgnoringBossBlock();
}

Vec3 ForwardMover::Direction() const {
    Vec3 direction = worldDirection;
    // Flattened before the length is taken, so the full speed goes into the horizontal part: (0,
    // 3, 4) becomes (0, 0, 1) with lockY and (0, 0.6, 0.8) without.
    if (lockY) direction.y = 0;
    const float lengthSquared = glm::dot(direction, direction);
    // A vector of 0.01 or shorter counts as no direction, which also keeps the division below away
    // from zero.
    if (lengthSquared <= 0.0001f) return Vec3(0.0f);
    return direction / std::sqrt(lengthSquared);
}

void ForwardMover::ReleaseBehind() {
    PoolItem* item = Get<PoolItem>();
    PoolManager* pools = PoolManager::Current();
    if (item && pools)
        pools->Release(item->Key(), &Owner());
    else
        Owner().SetActive(false);
}

}  // namespace lf
