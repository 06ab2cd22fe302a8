/*
 * Leaves fading copies of an image behind it. Update counts time and calls Spawn once per
 * interval; Spawn builds a sibling with the image's present look and place, and gives it a
 * TrailCopy that fades, scales and finally destroys it. A finished copy no longer refers to its
 * source.
 */
#include "shell/ui/widgets/UIImageTrail.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace lf {
namespace {

// One copy: it ages on its own, apart from the image it was made from.
class TrailCopy : public Component {
public:
    float lifeTime = 0.4f;
    float scaleOverLife = 1;
    float startAlpha = 1;
    Ref<UiImage> image;

private:
    void Update() override {
        // Unscaled time, so copies keep ageing while game time is slowed or stopped.
        _age += Time::UnscaledDeltaTime();
        // Tested before the division, so a lifeTime of 0 ends the copy here and never divides by
        // zero.
        if (_age >= lifeTime) {
            SceneObject::Destroy(&Owner());
            return;
        }
        const float k = std::clamp(_age / lifeTime, 0.0f, 1.0f);
        if (image) image->color.a = startAlpha * (1 - k);
        // With scaleOverLife 0.5, a quarter of the life gives 1 + 0.25 * (0.5 - 1) = 0.875.
        Tf().SetLocalScale(Vec3(1 + k * (scaleOverLife - 1)));
    }

    float _age = 0;
};

}  // namespace

void UIImageTrail::Awake() {
    if (!targetImage) targetImage = Ref<UiImage>(Get<UiImage>());
}

void UIImageTrail::Update() {
    _timer += Time::UnscaledDeltaTime();
    if (_timer < spawnInterval) return;
    // Starts again from zero and drops the excess, so a long frame leaves one copy, not a burst.
    _timer = 0;
    Spawn();
}

void UIImageTrail::Spawn() {
    UiImage* target = targetImage.Get();
    if (!target || !target->GetSprite()) return;
    auto* source = dynamic_cast<RectTransform*>(&target->Tf());
    RectTransform* parent = source ? source->ParentRect() : nullptr;
    if (!parent) return;
    SceneObject& copy = SceneObject::CreateWith<RectTransform>("Trail", parent);
    auto& rect = static_cast<RectTransform&>(copy.Tf());
    rect.SetAsFirstSibling();  // drawn behind everything of the parent
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot(source->Pivot());
    // Both anchors sit on one point, so the size delta is the full size.
    rect.SetSizeDelta(source->Size());
    rect.SetLocalRotation(source->LocalRotation());
    // Placed by its anchored position, so that a later layout keeps it where the image was.
    const Vec2 here(parent->InverseTransformPoint(source->Position()));
    // The anchored position counts from the parent's centre, where the anchors are: a point at
    // (30, 10) with the centre at (0, -50) gives (30, 60).
    rect.SetAnchoredPosition(here - parent->LocalRect().Center());
    // Keeps a layout group on the parent from arranging the copy among its children.
    copy.Add<LayoutElement>().ignoreLayout = true;
    auto& image = copy.Add<UiImage>();
    image.SetSprite(target->GetSprite());
    image.color = target->color;
    image.raycastTarget = false;
    auto& aging = copy.Add<TrailCopy>();
    aging.lifeTime = lifeTime;
    aging.scaleOverLife = scaleOverLife;
    aging.startAlpha = target->color.a;
    aging.image = Ref<UiImage>(image);
}

}  // namespace lf
