/*
 * Formats level numbers and moves UI elements with coroutines that advance one step per physics
 * step or frame. The elements are held through Ref and looked up again after waits, since they can
 * be destroyed while a motion is under way.
 */
#include "foundation/utils/ScriptExtension.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace lf {
namespace {

// Draws points in the square from -1 to 1 and rejects those outside the circle, which keeps the
// spread even over the disc: (0.9, 0.9) gives 1.62 and is drawn again.
Vec2 InsideUnitCircle() {
    lf::Random& random = lf::Random::World();
    while (true) {
        const Vec2 point(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        if (point.x * point.x + point.y * point.y <= 1.0f) return point;
    }
}

Task<> RunScroll(Ref<ScrollRect> scrollRect, Ref<RectTransform> target, float duration,
                 CancellationToken cancellation) {
    co_await NextFrame(cancellation);
    if (!scrollRect.Get() || !target.Get() || !scrollRect->content.Get()) co_return;
    // ScrollGoal divides by this height.
    if (scrollRect->content->Size().y == 0) co_return;  // nothing to scroll
    const float goal =
        ScriptExtension::ScrollGoal(target->AnchoredPosition().y, target->Size().y, scrollRect->content->Size().y);
    const float start = scrollRect->VerticalNormalizedPosition();
    // A duration of 0 or less skips the loop, and with it the division, and goes straight to the
    // goal.
    for (float elapsed = 0; elapsed < duration;) {
        scrollRect->SetVerticalNormalizedPosition(start + (goal - start) * (elapsed / duration));
        co_await NextFrame(cancellation);
        // The goal is already computed, so the target may vanish during the scroll without ending
        // it.
        if (!scrollRect.Get()) co_return;
        elapsed += Time::DeltaTime();
    }
    scrollRect->SetVerticalNormalizedPosition(goal);
}

}  // namespace

// 7 with 3 has one digit, so two zeros go in front: "007".
std::string ScriptExtension::ConvertToLevelFormat(int32_t number, int32_t totalFigure) {
    int32_t digits = 0;
    for (int32_t rest = number; rest > 0; rest /= 10) ++digits;
    const int32_t padding = totalFigure > digits ? totalFigure - digits : 0;
    return std::string(static_cast<size_t>(padding), '0') + std::to_string(number);
}

Task<> ScriptExtension::Shake(Ref<RectTransform> transform, float time, float freqency, float amplitude,
                              Vec2 defaultPosition, CancellationToken cancellation) {
    if (!transform.Get()) co_return;
    transform->SetAnchoredPosition(defaultPosition);
    float delay = 0;
    while (time > 0 && transform.Get()) {
        const float step = Time::FixedDeltaTime();
        time -= step;
        // Until the delay has passed the element rests at its default position, though `time`
        // already runs down.
        if (delay > freqency)
            transform->SetAnchoredPosition(defaultPosition + InsideUnitCircle() * amplitude);
        else
            delay += step;
        co_await NextPhysicsStep();
        // The throw leaves the coroutine at once, so the reset below the loop is not reached.
        cancellation.ThrowIfCancelled();
    }
    if (transform.Get()) transform->SetAnchoredPosition(defaultPosition);
}

void ScriptExtension::ScrollTo(Ref<ScrollRect> scrollRect, Ref<RectTransform> target, float duration,
                               CancellationToken cancellation) {
    if (!scrollRect.Get() || !target.Get()) return;
    RunScroll(std::move(scrollRect), std::move(target), duration, std::move(cancellation)).Forget();
}

float ScriptExtension::ScrollGoal(float targetY, float targetHeight, float contentHeight) {
    // With y -300, height 100 and content 1000 the item's middle lies 350 down, which gives 1 -
    // 0.35 = 0.65.
    return 1.0f - (std::fabs(targetY) + targetHeight * 0.5f) / std::fabs(contentHeight);
}

}  // namespace lf
