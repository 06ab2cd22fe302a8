#pragma once
// Put on every panel that the panel manager creates: it owns the panel's hold on its template and gives it
// back when the panel's object is destroyed, shown or not.
#include "engine/scene/Component.h"
#include "shell/ui/panels/PanelAssetHandle.h"

namespace lf {

class AddressablePanelLifetime : public Component {
public:
    ~AddressablePanelLifetime() override;

    // Takes the handle over; it is released once, when the object goes.
    void Initialize(PanelAssetHandle handle);
    bool OwnsHandle() const { return _ownsHandle; }

    void OnDestroy() override;

private:
    void LetGo();

    PanelAssetHandle _handle;
    bool _ownsHandle = false;
};

}  // namespace lf
