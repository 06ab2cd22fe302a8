#pragma once
// Small helpers used across the game: level numbers padded with zeros, a random pick, and two motions of UI
// elements (a shake and a scroll to an item).
#include <cstdint>
#include <iterator>
#include <ranges>
#include <string>

#include "engine/core/Cancellation.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace lf {

class RectTransform;
class ScrollRect;

class ScriptExtension {
public:
    // `number` after as many "0" as `totalFigure` exceeds its digit count; 0 and negative numbers count no
    // digits (0 with 3 gives "0000"), and a longer number is never cut.
    static std::string ConvertToLevelFormat(int32_t number, int32_t totalFigure);

    // A uniformly chosen element from the world's random source; an empty value for no elements.
    template <std::ranges::random_access_range Items>
    static std::ranges::range_value_t<Items> Random(const Items& items) {
        const auto count = static_cast<int32_t>(std::ranges::size(items));
        if (count == 0) return {};
        return std::ranges::begin(items)[lf::Random::World().Range(0, count)];
    }

    // Shakes a UI element around `defaultPosition` for `time` seconds of physics steps: after the first
    // `freqency` seconds every step puts it at a random point of the disc of radius `amplitude` (canvas
    // units). It ends back at `defaultPosition`, or where it is when cancelled; it stops when the element
    // goes.
    static Task<> Shake(Ref<RectTransform> transform, float time, float freqency, float amplitude, Vec2 defaultPosition,
                        CancellationToken cancellation = {});

    // Scrolls a vertical scroll view in `duration` seconds of game time, one step a frame, so that `target`
    // (an item of its content) comes into view. It waits a frame for the layout first, and runs on its own.
    static void ScrollTo(Ref<ScrollRect> scrollRect, Ref<RectTransform> target, float duration,
                         CancellationToken cancellation = {});

    // The goal of ScrollTo: 1 - (|target y| + target height / 2) / |content height|.
    static float ScrollGoal(float targetY, float targetHeight, float contentHeight);
};

}  // namespace lf
