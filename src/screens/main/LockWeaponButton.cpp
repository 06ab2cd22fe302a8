/*
 * Mirrors the squad's weapon state into a lock icon, a weapon glyph and a level label. Refresh
 * reads all of it afresh from the loadout controller on enabling, on a weapon-change event while
 * enabled and after a tap, so no copy of that state is kept here. Without a loadout, as outside
 * endless mode, the button shows as unlocked with no glyph or level, and a tap does nothing.
 */
#include "screens/main/LockWeaponButton.h"

#include <fmt/format.h>

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventManager.h"
#include "run/flow/MainController.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/PlayerLoadoutController.h"
#include "screens/ScreenHelpers.h"

namespace lf {
namespace {

// The squad's loadout, in endless mode only.
PlayerLoadoutController* Loadout() {
    if (!MainController::InEndlessMode() || !PlayerManager::HasInstance()) return nullptr;
    return PlayerManager::Instance().playerLoadout.Get();
}

}  // namespace

void LockWeaponButton::OnEnable() {
    EventManager::SubscribeTo<OnWeaponChange>(this, &LockWeaponButton::OnWeapon, 0);
    Refresh();
}

void LockWeaponButton::OnDisable() {
    EventManager::UnsubscribeFrom<OnWeaponChange>(this, &LockWeaponButton::OnWeapon);
    ++_textRequestVersion;
}

void LockWeaponButton::Refresh() {
    PlayerLoadoutController* loadout = Loadout();
    const bool locked = loadout && loadout->IsWeaponLocked();
    SetShown(lockObj, locked);
    SetShown(unlockObj, !locked);
    const int index = loadout ? loadout->WeaponIndex() : -1;
    if (weaponIcon) {
        // An index past the end of the list, or one with an empty glyph, hides the icon, while the
        // level text can still show.
        const bool known = index >= 0 && index < static_cast<int>(weaponSprites.size()) &&
                           !weaponSprites[static_cast<size_t>(index)].empty();
        weaponIcon->SetEnabled(known);
        if (known) weaponIcon->SetText(weaponSprites[static_cast<size_t>(index)]);
    }
    ++_textRequestVersion;
    SetLabel(weaponLevelText, "");
    // The lookup answers at once here; the version check keeps a late answer from overwriting a newer one.
    const int request = _textRequestVersion;
    // The index counts from 0 and the label from 1, so index 2 reads as level 3.
    if (index >= 0 && request == _textRequestVersion && Owner().ActiveInHierarchy())
        SetLabel(weaponLevelText, fmt::format("{} {}", Localization::Current().Lookup("Level_1"), index + 1));
}

void LockWeaponButton::OnClicked() {
    PlayerLoadoutController* loadout = Loadout();
    if (!loadout) return;
    loadout->SetWeaponLock(!loadout->IsWeaponLocked());
    Refresh();
}

}  // namespace lf
