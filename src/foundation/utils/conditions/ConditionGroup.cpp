/*
 * Folds both modes into one loop: an answer whose match with `result` equals `any` decides.
 */
#include "foundation/utils/conditions/ConditionGroup.h"

namespace lf::conditions {

bool ConditionGroup::IsValid(const Component* handler) const {
    for (const Condition* condition : conditions)
        if ((condition->IsValid(handler) == result) == any) return any;
    return !any;
}

}  // namespace lf::conditions
