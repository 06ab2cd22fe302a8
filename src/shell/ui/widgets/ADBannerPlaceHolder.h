#pragma once
// Holds the banner ad's place at the bottom of a screen: its image shows only while ads are on, so that the
// space of the banner is there only when a banner can appear.
#include "engine/scene/Component.h"

namespace lf {

class ADBannerPlaceHolder : public Component {
public:
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace lf
