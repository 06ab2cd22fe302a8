/*
 * Passes a tap to the tab controller with a click sound, and plays the motion and state for being
 * selected or not. The coming-soon tab shows a notice instead and returns before the page change
 * and the sound.
 */
#include "screens/home/TabButton.h"

#include "engine/scene/SceneObject.h"
#include "screens/home/TabController.h"
#include "shell/audio/SoundData.h"
#include "shell/audio/SoundManager.h"
#include "shell/ui/states/StateHandler.h"
#include "shell/ui/widgets/Notifi.h"

namespace lf {

void TabButton::OnEnable() {
    if (!_controller) _controller = Ref<TabController>(Owner().GetInParent<TabController>());
}

void TabButton::UpdateState(bool isSelected) {
    // The running motion is stopped first, so that quick switches do not leave two of them
    // animating the button at once.
    _motion.Kill();
    const auto& motion = isSelected ? _showMotion : _hideMotion;
    if (motion) _motion = motion(*this);
    if (auto* state = Get<StateHandler>()) state->SetState(isSelected ? 1 : 0);
}

void TabButton::OnSelected() {
    if (_index == TabController::ComingSoonTab) {
        Notifi::Instance().Show("Coming soon");
        return;
    }
    if (_controller) _controller->SetTab(_index);
    const SoundData* sounds = SoundData::Default();
    if (sounds && !sounds->clickSFXs.empty() && SoundManager::HasInstance())
        SoundManager::Instance().PlayOneShot(sounds->clickSFXs.front(), 1);
}

}  // namespace lf
