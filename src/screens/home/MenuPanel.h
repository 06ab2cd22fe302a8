#pragma once
// The home screen's root: its input lock follows the home-lock event while the home hand-outs run.
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

struct SetLockHomeEvent;

class MenuPanel : public Panel {
public:
    Ref<SceneObject> rectLock;

    void SetLock(SetLockHomeEvent& event);
    void SetLock(bool active);

private:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace lf
