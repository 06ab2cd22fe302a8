#pragma once
// A state handler that shows the one object of its list that belongs to the state and hides the others; a state
// beyond the list hides them all. It can pass its state to the state handlers of its group below it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "shell/ui/states/StateHandler.h"

namespace lf {

class ObjectStateHandler : public StateHandler {
public:
    // Missing entries are skipped.
    std::vector<Ref<SceneObject>> objs;

    ObjectStateHandler() = default;
    explicit ObjectStateHandler(std::vector<Ref<SceneObject>> objects, bool withChildren = false)
        : objs(std::move(objects)), _withChildren(withChildren) {}

    void SetState(int status) override;

private:
    bool _withChildren = false;
};

}  // namespace lf
