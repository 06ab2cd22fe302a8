#pragma once
// Carries a lane object toward the squad while the run is running, and hands it back to its pool (or
// switches it off) once it is 10 m behind. The squad stands still; the world comes to it.
#include "engine/core/Math.h"
#include "foundation/singletons/BaseMono.h"

namespace lf {

class ForwardMover : public BaseMono {
public:
    // The z at or below which the object has passed the squad for good.
    static constexpr float kReleaseZ = -10;

    // When the object is disabled it stops applying the run events.
    bool controlledByGameRunManager = true;
    float speed = 3;  // metres per second; the configured speed at run start, the endless speed each frame
    Vec3 worldDirection{0, 0, 1};
    bool lockY = false;  // keep the height at fixedY and ignore the vertical component
    float fixedY = 0;

    // Movement allowed by the owner (lane stages park their gates with it).
    void SetCanMove(bool canMove) { _canMove = canMove; }
    // Move while a boss blocks the run; reset on every enable.
    bool IgnoreBossBlock() const { return _ignoreBossBlock; }
    void SetIgnoreBossBlock(bool ignore) { _ignoreBossBlock = ignore; }
    bool IsRunning() const { return _isRunning; }

    // The run events, applied only while the object listens to them.
    void ReceivePlay();
    void ReceivePause();
    void ReceiveStop();
    void ReceiveStartGame();
    // The same state changes, applied always.
    void HandlePlay() { _isRunning = true; }
    void HandlePause() { _isRunning = false; }
    void HandleStop() { _isRunning = false; }
    void HandlePlayFromGame() { _isRunning = true; }
    void HandlePauseFromGame() { _isRunning = false; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    bool MayMove() const;
    Vec3 Direction() const;
    void ReleaseBehind();
    void SubscribeRunEvents();

    bool _isRunning = false;
    bool _canMove = true;
    bool _runEventsSubscribed = false;
    bool _receiveRunEvents = false;
    bool _ignoreBossBlock = false;
};

}  // namespace lf
