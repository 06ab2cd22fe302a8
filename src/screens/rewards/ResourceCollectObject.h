#pragma once
// One flying reward icon: it pops up near where the reward was shown, flies to its counter, buzzes lightly on
// arrival and goes out.
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ease.h"

namespace lf {

class RectTransform;

class ResourceCollectObject : public Component {
public:
    // Coins and gems: a wide burst, a slow pop, a straight flight. `delay` in milliseconds.
    Task<> CollectCoin(Ref<RectTransform> from, Ref<RectTransform> to, int delay);
    // Any other reward: a tight burst, a quick pop, a flight that winds back first.
    Task<> Collect(Ref<RectTransform> from, Ref<RectTransform> to, int delay);

private:
    void Scatter(const Ref<RectTransform>& from, int minRadius, int maxRadius);
    Task<bool> FlyTo(Ref<RectTransform> to, Seconds duration, Ease ease);
    void Arrive();
};

}  // namespace lf
