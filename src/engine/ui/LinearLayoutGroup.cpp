/*
 * Lays children out in a line along the main axis and side by side with the padding on the other.
 * CalculateAlong adds up or compares the children's sizes and stores the total; ArrangeAlong then
 * shares out the real room by that total, so it must run after it for the same axis. Both take
 * their figures from ChildSizes, which keeps them consistent.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutPass.h"

namespace lf {

LayoutSizes LinearLayoutGroup::ChildSizes(const RectTransform& child, RectTransform::Axis axis) const {
    LayoutSizes sizes;
    // A child whose size is not controlled counts with its present size as both minimum and
    // preferred.
    if (Controls(axis)) {
        sizes = LayoutPass::SizesOf(child, axis);
    } else {
        const float own = child.Size()[axis];
        sizes = {own, own, 0};
    }
    // Expanding gives even a child with no flexible size a share of the spare room.
    if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::CalculateAlong(RectTransform::Axis axis, std::span<RectTransform* const> children) {
    LayoutSizes total;
    const bool main = axis == _mainAxis;
    for (const RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        // Sizes add up along the line; across it the largest child decides.
        if (main) {
            total.min += sizes.min;
            total.preferred += std::max(sizes.min, sizes.preferred);
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, std::max(sizes.min, sizes.preferred));
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    // The test for empty also keeps size() - 1, which is unsigned, from wrapping around.
    if (main && !children.empty()) {
        const float gaps = spacing * float(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += padding.Along(axis);
    total.preferred += padding.Along(axis);
    _sizes[axis] = total;
}

void LinearLayoutGroup::ArrangeAlong(RectTransform::Axis axis, std::span<RectTransform* const> children) {
    const float inner = RectTf().Size()[axis] - padding.Along(axis);
    const float alignment = AlignmentAlong(axis);
    const float start = padding.Start(axis);
    if (axis != _mainAxis) {
        for (RectTransform* child : children) {
            const LayoutSizes sizes = ChildSizes(*child, axis);
            // A flexible child fills the room, others stop at their preferred size, and none goes
            // below its minimum. With 300 of room, minimum 50 and preferred 120, the child gets
            // 120, or 300 if flexible.
            const float size = Controls(axis) ? std::clamp(inner, sizes.min,
                                                           sizes.flexible > 0 ? std::max(inner, sizes.min)
                                                                              : std::max(sizes.min, sizes.preferred))
                                              : child->Size()[axis];
            PlaceChild(*child, axis, start + (inner - size) * alignment, Controls(axis) ? size : -1);
        }
        return;
    }
    const LayoutSizes total = _sizes[axis];
    // Only the padding is taken off; the gaps stay in, as they do in the inner size.
    const float totalMin = total.min - padding.Along(axis), totalPreferred = total.preferred - padding.Along(axis);
    // Between minimum and preferred sizes when room is short; flexible shares of the rest when it is ample.
    float towardPreferred = 1, perFlexible = 0, position = start;
    if (inner < totalPreferred) {
        // Room of 150 between a minimum of 100 and a preferred 200 gives 0.5. Below the minimum it
        // is 0 and the children overflow; equal totals would divide by zero and so give 0 too.
        towardPreferred =
            totalPreferred > totalMin ? std::max(0.0f, inner - totalMin) / (totalPreferred - totalMin) : 0;
    } else if (total.flexible > 0) {
        // With 500 of room, 300 preferred and a flexible total of 2, each unit gets 100.
        perFlexible = (inner - totalPreferred) / total.flexible;
    } else {
        // Nobody takes the spare room, so the whole line shifts by the alignment.
        position += (inner - totalPreferred) * alignment;
    }
    for (RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        const float slot = glm::mix(sizes.min, std::max(sizes.min, sizes.preferred), std::min(1.0f, towardPreferred)) +
                           sizes.flexible * perFlexible;
        if (Controls(axis)) {
            PlaceChild(*child, axis, position, slot);
        } else {
            // An uncontrolled child keeps its size and is aligned within its slot, which can be
            // larger when it expands.
            PlaceChild(*child, axis, position + (slot - child->Size()[axis]) * alignment, -1);
        }
        position += slot + spacing;
    }
}

}  // namespace lf
