#pragma once
// Shows a background's roadside scenery together with the background. The scenery stands under the track root,
// which three-lane levels lift onto raised banks, while the road itself stays at the squad's height.
#include "engine/scene/Component.h"

namespace lf {

class BackgroundScenery : public Component {
public:
    Ref<SceneObject> scenery;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lf
