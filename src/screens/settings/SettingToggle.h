#pragma once
// One on/off row of the settings pop-up: reads its setting every time it is shown and flips it on a tap. The
// state handler on its object shows 1 for on and 0 for off.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "screens/settings/SettingOption.h"

namespace lf {

class SettingToggle : public Component {
public:
    SettingOptionType _type = SettingOptionType::Sound;
    AudioClipPtr _toggleSFX;  // not played: the button's own click sounds

    void UpdateView();
    void Trigger();
    SettingOption* Option() const { return _option.get(); }

private:
    void OnEnable() override;

    std::unique_ptr<SettingOption> _option;
};

}  // namespace lf
