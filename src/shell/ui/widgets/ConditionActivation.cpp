/*
 * DelayValidate applies the answer of ShouldShow at once; Validate schedules the same step for
 * later.
 */
#include "shell/ui/widgets/ConditionActivation.h"

namespace lf {

bool ConditionActivation::ShouldShow() {
    if (!_conditions) return true;
    // With _result false the test is inverted: the objects show while the group is not valid.
    return _conditions->IsValid(this) == _result;
}

void ConditionActivation::DelayValidate() {
    if (!_target) _target = Ref<SceneObject>(Owner());
    const bool show = ShouldShow();
    for (const Ref<SceneObject>& object : relationObjects)
        if (SceneObject* live = object.Get()) live->SetActive(show);
    _target->SetActive(show);
}

void ConditionActivation::Validate() {
    // The call holds a Ref and tests it, as the component may be gone by then.
    _validate.Schedule(ValidateDelay, Clock::Scaled, [self = Ref<ConditionActivation>(this)] {
        if (self) self->DelayValidate();
    });
}

}  // namespace lf
