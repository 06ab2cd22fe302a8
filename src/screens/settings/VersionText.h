#pragma once
// The version label of the settings pop-up, in the selected language, with the build's version code. It also
// hides a switch of the debug menu: enough taps on it store "DebugMode" = 1.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Text;

class VersionText : public Component {
public:
    static constexpr const char* DebugModeKey = "DebugMode";

    Ref<Text> _text;
    int check = 0;

    void SetText();
    void ForceDebugMode();
    // The taps that switch the debug menu on: a setting of the build.
    static int UnlockCount();

private:
    void OnEnable() override { SetText(); }
};

}  // namespace lf
