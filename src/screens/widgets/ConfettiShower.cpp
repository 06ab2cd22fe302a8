#include "screens/widgets/ConfettiShower.h"

#include <cmath>
#include <numbers>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace lf {
namespace {

constexpr float kGravity = 2400;      // canvas units per second squared, slowed by the air below
constexpr float kFallSpeedMax = 700;  // canvas units per second: paper soon stops speeding up
constexpr float kFadeFrom = 0.7f;     // share of the flight after which a piece fades

// A number from 0 to 1 that depends only on `index` and `salt`.
float Scatter(size_t index, unsigned salt) {
    unsigned h = static_cast<unsigned>(index) * 2654435761u + salt * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

struct Flight {
    float vx, vy;  // at the throw, canvas units per second
    float swayHz, swayWidth, phase;
    float spinDegreesPerSecond;
};

// Where a piece is `t` seconds into its flight: thrown up, then falling at most kFallSpeedMax, swaying.
Vec2 PositionAt(const Flight& flight, float t) {
    const float apex = flight.vy / kGravity;  // the time at which the piece stops rising
    float y;
    if (t < apex) {
        y = flight.vy * t - 0.5f * kGravity * t * t;
    } else {
        const float top = 0.5f * flight.vy * apex;
        const float falling = t - apex;
        const float reach = kFallSpeedMax / kGravity;  // time to reach the top fall speed
        y = falling < reach ? top - 0.5f * kGravity * falling * falling
                            : top - 0.5f * kFallSpeedMax * reach - kFallSpeedMax * (falling - reach);
    }
    const float sway = flight.swayWidth * std::sin(2 * std::numbers::pi_v<float> * flight.swayHz * t + flight.phase);
    return {flight.vx * std::min(t, 0.6f) + (t > apex ? sway : 0.0f), y};
}

}  // namespace

void ConfettiShower::Play() {
    for (size_t i = 0; i < pieces.size(); ++i) {
        UiImage* piece = pieces[i].Get();
        if (!piece) continue;
        SceneObject& object = piece->Owner();
        auto* rect = static_cast<RectTransform*>(&object.Tf());
        Tween::KillAll(object);
        const Flight flight{.vx = spread * (Scatter(i, 1) - 0.5f) * 1.4f,
                            .vy = std::sqrt(2 * kGravity * rise * (0.45f + 0.55f * Scatter(i, 2))),
                            .swayHz = 0.6f + 0.8f * Scatter(i, 3),
                            .swayWidth = 20 + 40 * Scatter(i, 4),
                            .phase = 6.28f * Scatter(i, 5),
                            .spinDegreesPerSecond = (Scatter(i, 6) - 0.5f) * 900};
        rect->SetAnchoredPosition({0, 0});
        piece->color.a = 1;
        object.SetActive(true);
        const float seconds = FlightSeconds * (0.8f + 0.2f * Scatter(i, 7));
        Tween::FromTo(0.0f, seconds, Seconds(seconds),
                      [rect, piece, flight, seconds](float t) {
                          rect->SetAnchoredPosition(PositionAt(flight, t));
                          rect->SetLocalEulerAngles({0, 0, flight.spinDegreesPerSecond * t});
                          const float left = 1 - std::max(0.0f, t / seconds - kFadeFrom) / (1 - kFadeFrom);
                          piece->color.a = left;
                      })
            .SetLink(object)
            .OnComplete([&object] { object.SetActive(false); });
    }
}

}  // namespace lf
