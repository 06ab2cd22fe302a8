#pragma once
// The floating label over the squad after an upgrade: "DAMAGE", "FIRE RATE" or "REVENUE" in the upgrade's
// colour with its arrow, and extra arrows at every fifth level. It hides itself a second later.
#include <string>
#include <vector>

#include "engine/core/DelayedCall.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/save/UpgradeType.h"

namespace lf {

class Animator;
class SceneObject;
class TextMesh;

class UpgradeText : public Component {
public:
    static constexpr Seconds kShowTime{1.0};
    static constexpr const char* kShowState = "UpgradeText";

    Ref<TextMesh> text;
    std::vector<Color> colorText;            // 0 damage, 1 fire rate, 2 revenue
    std::vector<Ref<SceneObject>> arrows;    // one per colour
    std::vector<Ref<SceneObject>> arrowSub;  // shown at milestones
    Ref<Animator> animator;

    void OnUpgrade(UpgradeType type, bool activeSub);

    // 2 for revenue, 1 for fire rate, 0 for anything else.
    static int ColorIndex(UpgradeType type);
    // The string-table key of the upgrade's name; empty for an unknown type.
    static std::string NameKey(UpgradeType type);

private:
    void OnDisable() override { _pendingHide.Cancel(); }

    DelayedCall _pendingHide;
};

}  // namespace lf
