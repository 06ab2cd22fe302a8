#pragma once
// Shows its target (its own object unless set) and the related objects exactly while a condition group gives the
// wanted result; without a group they are shown. It decides when enabled, and 0.2 s of game time after Validate.
#include <optional>
#include <vector>

#include "engine/core/DelayedCall.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utils/conditions/ConditionGroup.h"

namespace lf {

class ConditionActivation : public Component {
public:
    static constexpr Seconds ValidateDelay{0.2};

    std::vector<Ref<SceneObject>> relationObjects;

    ConditionActivation() = default;
    ConditionActivation(std::optional<conditions::ConditionGroup> group, bool result, SceneObject* target = nullptr)
        : _conditions(std::move(group)), _result(result), _target(target) {}

    void Validate();
    void DelayValidate();
    // Whether the target is to be shown now.
    bool ShouldShow();

private:
    void OnEnable() override { DelayValidate(); }

    std::optional<conditions::ConditionGroup> _conditions;
    bool _result = true;
    Ref<SceneObject> _target;
    DelayedCall _validate;
};

}  // namespace lf
