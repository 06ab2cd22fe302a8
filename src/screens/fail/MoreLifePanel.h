#pragma once
// The more-lives pop-up of the home screen's life counter.
#include "screens/fail/LifePanel.h"

namespace lf {

class MoreLifePanel : public LifePanel {
protected:
    const char* Placement() const override { return "more_life_panel"; }
    bool RefillSound() const override { return true; }
};

}  // namespace lf
