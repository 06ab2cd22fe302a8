#pragma once
// The pop-up of a won level: confetti, the new revenue multiplier, and Next, which starts the next level.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class Text;

class EndGamePanel : public Panel {
public:
    AudioClipPtr confetiSound;
    Ref<Text> revenueText;

    void SetUp();
    void OnNextButtonClicked();
    std::string GetRevenueText() const;
};

}  // namespace lf
