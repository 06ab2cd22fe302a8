#pragma once
// The card of one upgrade in each of the main panel's button layouts.
#include "foundation/save/UpgradeType.h"

namespace lf {

class Transform;
class UpgradeButtonBase;

// Layout 0 is the first (an icon per level, the grey coin price); 2 and 3 are the later ones.
UpgradeButtonBase& BuildUpgradeCard(Transform& parent, UpgradeType type, int layout, float x);

}  // namespace lf
