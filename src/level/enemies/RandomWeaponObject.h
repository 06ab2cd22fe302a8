#pragma once
// The things an enemy may carry: one of them, chosen at random, shows while it lives.
#include <vector>

#include "engine/scene/Component.h"

namespace lf {

class RandomWeaponObject : public Component {
public:
    std::vector<Ref<SceneObject>> weapons;

    // Shows the model at `index` and hides the others; an index outside the list hides them all.
    void SetData(int index);

private:
    void OnEnable() override;
};

}  // namespace lf
