/*
 * Moves the layer along negative z by an offset that wraps at the period, and holds it still when
 * no run is running.
 */
#include "level/map/MapScroller.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/config/Global.h"
#include "run/flow/MainController.h"
#include "run/state/GameRunManager.h"

namespace lf {

float MapScroller::Speed() {
    if (std::optional<float> endless = MainController::CurrentEndlessMoveSpeed()) return *endless;
    // A configured 50 gives 5 metres per second.
    return static_cast<float>(Global::MoverSpeed()) / 10;  // configured in tenths, as the movers read it
}

void MapScroller::Update() {
    const GameRunManager* run = GameRunManager::Current();
    if (!run || !run->IsRunning() || period <= 0) return;
    // With period 12, an offset of 11.9 and a step of 0.3 gives 0.2, keeping the overshoot so the
    // wrap does not show.
    _offset = std::fmod(_offset + Speed() * Time::DeltaTime(), period);
    Vec3 position = Tf().LocalPosition();
    position.z = -_offset;
    Tf().SetLocalPosition(position);
}

}  // namespace lf
