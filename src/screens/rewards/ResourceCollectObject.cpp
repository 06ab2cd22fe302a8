#include "screens/rewards/ResourceCollectObject.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "shell/haptics/Vibrator.h"

namespace lf {
namespace {

Vec2 InsideUnitCircle() {
    Random& random = Random::World();
    for (;;) {
        const Vec2 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y <= 1) return point;
    }
}

}  // namespace

void ResourceCollectObject::Scatter(const Ref<RectTransform>& from, int minRadius, int maxRadius) {
    Tf().SetLocalScale(Vec3(0));
    const Vec2 offset = InsideUnitCircle() * static_cast<float>(Random::World().Range(minRadius, maxRadius + 1));
    // The icons fly over the whole screen, so the start is the place on the canvas where the reward was shown.
    const Vec3 start = from ? from->Position() : Tf().Position();
    Tf().SetPosition(start + Vec3(offset, 0));
}

Task<bool> ResourceCollectObject::FlyTo(Ref<RectTransform> to, Seconds duration, Ease ease) {
    const Vec3 target = to ? to->Position() : Tf().Position();
    co_return co_await Tween::Position(Tf(), target, duration).SetEase(ease).Ended();
}

void ResourceCollectObject::Arrive() {
    Vibrator::Vibrate(VibrationPresetType::Light);
    Owner().SetActive(false);
}

Task<> ResourceCollectObject::CollectCoin(Ref<RectTransform> from, Ref<RectTransform> to, int delay) {
    // A tween that did not complete, or a wait after which the icon is gone, means the overlay went meanwhile.
    const Ref<ResourceCollectObject> self(this);
    Scatter(from, 150, 199);
    co_await Delay(milliseconds(delay));
    if (!self || !co_await Tween::LocalScale(Tf(), 1.0f, 0.5s).SetEase(Ease::OutBack).Ended()) co_return;
    co_await Delay(milliseconds(delay / 2));
    if (!self || !co_await FlyTo(to, 0.6s, Ease::Linear)) co_return;
    Arrive();
}

Task<> ResourceCollectObject::Collect(Ref<RectTransform> from, Ref<RectTransform> to, int delay) {
    const Ref<ResourceCollectObject> self(this);
    Scatter(from, 80, 149);
    if (!co_await Tween::LocalScale(Tf(), 1.0f, 0.3s).SetEase(Ease::OutBack).Ended()) co_return;
    co_await Delay(milliseconds(delay));
    if (!self || !co_await FlyTo(to, 0.4s, Ease::InBack)) co_return;
    Arrive();
}

}  // namespace lf
