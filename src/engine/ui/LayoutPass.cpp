/*
 * Walks the tree twice per axis. Calculate goes from the leaves up and stores the sizes of each
 * object in its rectangle; Arrange goes from the root down and turns them into real sizes and
 * positions. Inactive children and those without a RectTransform are skipped with all that is
 * below them.
 */
#include "engine/ui/LayoutPass.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace lf {
namespace {

// A disabled LayoutElement does not count, so its object is laid out as usual.
bool Ignored(const RectTransform& rect) {
    const LayoutElement* element = rect.Get<LayoutElement>();
    return element && element->Enabled() && element->ignoreLayout;
}

void ChildrenOf(const RectTransform& rect, std::vector<RectTransform*>& out, bool onlyLaidOut) {
    out.clear();
    for (size_t i = 0; i < rect.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(&rect.Child(i));
        if (!child || !child->Owner().ActiveInHierarchy()) continue;
        if (onlyLaidOut && Ignored(*child)) continue;
        out.push_back(child);
    }
}

LayoutGroup* GroupOf(const RectTransform& rect) {
    LayoutGroup* group = rect.Get<LayoutGroup>();
    return group && group->Enabled() ? group : nullptr;
}

}  // namespace

// Looks no further up than the direct parent.
bool LayoutPass::TakesPartInLayout(const RectTransform& rect) {
    if (const ContentSizeFitter* fitter = rect.Get<ContentSizeFitter>(); fitter && fitter->Enabled()) return true;
    const RectTransform* parent = rect.ParentRect();
    return parent && GroupOf(*parent);
}

void LayoutPass::Run(RectTransform& root) {
    // Both steps must finish for the widths before heights are calculated: a grid, for one,
    // derives its rows from its final width.
    for (RectTransform::Axis axis : {RectTransform::Horizontal, RectTransform::Vertical}) {
        Calculate(root, axis);
        Arrange(root, axis);
    }
}

void LayoutPass::Calculate(RectTransform& rect, RectTransform::Axis axis) {
    std::vector<RectTransform*> children;
    ChildrenOf(rect, children, false);
    // Children come first, because the group below may read the sizes stored in them.
    for (RectTransform* child : children) Calculate(*child, axis);
    if (LayoutGroup* group = GroupOf(rect)) {
        // Ignored children were still calculated, as they may hold layouts of their own; only this
        // group must not count them.
        std::erase_if(children, [](RectTransform* child) { return Ignored(*child); });
        group->CalculateAlong(axis, children);
    }
    LayoutSizes sizes;
    const LayoutElement* overrides = nullptr;
    for (Component* component : rect.Owner().Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (!element || !component->Enabled()) continue;
        if (auto* own = dynamic_cast<LayoutElement*>(component)) {
            // Set aside until the other components have been merged, whatever their order. With
            // several enabled overrides the last one wins.
            overrides = own;
            continue;
        }
        const LayoutSizes reported = element->SizesAlong(axis);
        sizes.min = std::max(sizes.min, reported.min);
        sizes.preferred = std::max(sizes.preferred, reported.preferred);
        sizes.flexible = std::max(sizes.flexible, reported.flexible);
    }
    if (overrides) {
        const LayoutSizes set = const_cast<LayoutElement*>(overrides)->SizesAlong(axis);
        // Zero is a real override; only negative values leave the reported size.
        if (set.min >= 0) sizes.min = set.min;
        if (set.preferred >= 0) sizes.preferred = set.preferred;
        if (set.flexible >= 0) sizes.flexible = set.flexible;
    }
    // Runs after the overrides: a preferred size of 0 with a minimum of 40 ends as 40.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    rect._layoutSizes[axis] = sizes;
}

void LayoutPass::Arrange(RectTransform& rect, RectTransform::Axis axis) {
    // The fitter goes before the group, which reads this rectangle's size to arrange the children.
    // It also runs after the parent's group has placed this object, so the fitted size replaces
    // the one given there.
    if (const ContentSizeFitter* fitter = rect.Get<ContentSizeFitter>(); fitter && fitter->Enabled()) {
        const LayoutSizes sizes = rect._layoutSizes[axis];
        switch (fitter->Along(axis)) {
            case ContentSizeFitter::Fit::MinSize:
                rect.SetSizeWithCurrentAnchors(axis, sizes.min);
                break;
            case ContentSizeFitter::Fit::PreferredSize:
                rect.SetSizeWithCurrentAnchors(axis, sizes.preferred);
                break;
            case ContentSizeFitter::Fit::Unconstrained:
                break;
        }
    }
    std::vector<RectTransform*> children;
    if (LayoutGroup* group = GroupOf(rect)) {
        ChildrenOf(rect, children, true);
        group->ArrangeAlong(axis, children);
    }
    // The list is built again with the ignored children, whose own subtrees still need arranging.
    // Recursion waits until the group has sized the children, since they divide up that size.
    ChildrenOf(rect, children, false);
    for (RectTransform* child : children) Arrange(*child, axis);
}

}  // namespace lf
