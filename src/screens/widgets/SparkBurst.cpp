/*
 * Restarts a set of text sparks, each flying outward while it shrinks and fades, then switched
 * off.
 */
#include "screens/widgets/SparkBurst.h"

#include <cmath>
#include <numbers>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"

namespace lf {

void SparkBurst::Play() {
    const Seconds flight{FlightSeconds};
    for (size_t i = 0; i < sparks.size(); ++i) {
        Text* spark = sparks[i].Get();
        if (!spark) continue;
        SceneObject& object = spark->Owner();
        // Tweens of an unfinished burst go first; otherwise an old fade could switch the spark off
        // in mid-flight.
        Tween::KillAll(object.Tf());
        Tween::KillAll(object);
        // With 8 sparks the rays are 45 degrees apart, so index 2 flies straight up. An empty slot
        // leaves a gap.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sparks.size());
        object.Tf().SetLocalPosition(Vec3(0));
        object.Tf().SetLocalScale(Vec3(1));
        spark->color.a = 1;
        object.SetActive(true);
        const Vec3 out{radius * std::cos(angle), radius * std::sin(angle), 0};
        Tween::LocalPosition(object.Tf(), out, flight).SetEase(Ease::OutQuad).SetLink(object);
        Tween::LocalScale(object.Tf(), 0.4f, flight).SetLink(object);
        Tween::FromTo(1.0f, 0.0f, flight, [spark](float alpha) { spark->color.a = alpha; })
            .SetLink(object)
            .OnComplete([&object] { object.SetActive(false); });
    }
}

}  // namespace lf
