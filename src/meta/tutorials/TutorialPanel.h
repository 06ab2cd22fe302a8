#pragma once
// The start-game line: a soldier tells the new player that enemies are ahead, then the panel closes by itself.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class Text;

class TutorialPanel : public Panel {
public:
    static constexpr const char* Line = "Soldier, we've got enemies ahead!";

    Ref<Text> text;
    AudioClipPtr sound;

    // Completes once the line has been typed, held for a second and the panel closed.
    Task<> SetUp();
};

}  // namespace lf
