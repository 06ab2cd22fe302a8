/*
 * Shows or hides rectLock as the home-lock event says, from Start until the panel is destroyed;
 * the event overload only unpacks the flag for the bool one.
 */
#include "screens/home/MenuPanel.h"

#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "screens/ScreenHelpers.h"

namespace lf {

void MenuPanel::Start() { EventManager::SubscribeTo<SetLockHomeEvent, MenuPanel>(this, &MenuPanel::SetLock); }

void MenuPanel::OnDestroy() {
    Panel::OnDestroy();
    EventManager::UnsubscribeFrom<SetLockHomeEvent, MenuPanel>(this, &MenuPanel::SetLock);
}

void MenuPanel::SetLock(SetLockHomeEvent& event) { SetLock(event.active); }

void MenuPanel::SetLock(bool active) { SetShown(rectLock, active); }

}  // namespace lf
