#pragma once
// Conditions taken together: all of them (or, with `any`, at least one) must answer `result`. ConditionGroup
// is the form a component holds as data; Group is the same as a condition of its own, so groups nest.
#include <vector>

#include "foundation/utils/conditions/Condition.h"

namespace lf::conditions {

struct ConditionGroup {
    std::vector<const Condition*> conditions;  // assets, owned elsewhere; none is null
    bool any = false;
    bool result = true;  // the answer that counts as met

    // Asks in order and stops at the first answer that decides: with `any`, the first that equals `result`
    // (none: not valid, also for no conditions); without, the first that differs (none: valid).
    bool IsValid(const Component* handler) const;
};

class Group : public Condition, public ConditionGroup {
public:
    bool IsValid(const Component* handler) const override { return ConditionGroup::IsValid(handler); }
};

}  // namespace lf::conditions
