#pragma once
// The no-connection pop-up: it polls the connection every 1.5 s and closes itself when the connection is back.
#include "engine/core/DelayedCall.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class InternetPanel : public Panel {
public:
    static constexpr Seconds PollInterval{1.5};

    Ref<SceneObject> _closeBtn;

    void SetUp(bool canClose);
    void CheckForInternet();
    void Deactive() override;

    bool Polling() const { return _cancel.IsPending(); }

private:
    DelayedCall _cancel;
};

}  // namespace lf
