/*
 * Keeps the life labels and icons in step with LifeManager. OnEnable connects to its signals and
 * draws the present state once; after that each handler redraws only the parts its signal affects.
 * OnDisable undoes each connection, so a new signal needs a line in both.
 */
#include "screens/hud/LifeView.h"

#include <string>

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/utils/Utility.h"
#include "meta/lives/LifeManager.h"
#include "screens/PanelKeys.h"
#include "screens/ScreenHelpers.h"
#include "screens/fail/MoreLifePanel.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

Task<> OpenMoreLives() {
    // The pop-up is created asynchronously, so it is set up only once the wait has delivered it.
    Ref<MoreLifePanel> panel = co_await PanelManager::CreateAsync<MoreLifePanel>(PanelKeys::MoreLife);
    panel->SetUp();
}

}  // namespace

void LifeView::OnEnable() {
    LifeManager& lives = LifeManager::Instance();
    // Checked before anything is connected, so a view that hides itself here leaves no handler
    // behind.
    if (!lives.LifeEnabled()) {
        Owner().SetActive(false);
        return;
    }
    EventManager::SubscribeTo<UpdateLifeEvent>(this, &LifeView::OnUpdateLife);
    lives.onLifeHealed.Connect(this, &LifeView::OnLifeHealed);
    lives.onLifeFull.Connect(this, &LifeView::OnLifeFull);
    lives.onLifeConsumed.Connect(this, &LifeView::OnLifeConsumed);
    lives.onLifeAdded.Connect(this, &LifeView::OnLifeAdded);
    lives.onLifeInfUpdated.Connect(this, &LifeView::OnLifeInfUpdated);
    if (lives.IsFullLife())
        SetFullText();
    else
        SetTimeText(lives.GetGenerateTimeLeft());
    SetAddIcon();
    SetInfState();
    SetCount();
}

void LifeView::OnDisable() {
    EventManager::UnsubscribeFrom<UpdateLifeEvent>(this, &LifeView::OnUpdateLife);
    // Uses the manager only if there still is one, since the view may be disabled after the
    // manager is gone.
    if (LifeManager* lives = LifeManager::Current()) {
        lives->onLifeHealed.Disconnect(this, &LifeView::OnLifeHealed);
        lives->onLifeFull.Disconnect(this, &LifeView::OnLifeFull);
        lives->onLifeConsumed.Disconnect(this, &LifeView::OnLifeConsumed);
        lives->onLifeAdded.Disconnect(this, &LifeView::OnLifeAdded);
        lives->onLifeInfUpdated.Disconnect(this, &LifeView::OnLifeInfUpdated);
    }
}

void LifeView::SetTimeText(int32_t seconds) {
    // Tested again on each time update, because the life system may have been switched off since
    // the view was enabled.
    if (!LifeManager::Instance().LifeEnabled()) {
        Owner().SetActive(false);
        return;
    }
    SetLabel(_timeText, Utility::GetTime(seconds, true));
}

void LifeView::SetFullText() {
    if (!LifeManager::Instance().LifeEnabled()) {
        Owner().SetActive(false);
        return;
    }
    SetLabel(_timeText, Localization::Current().Lookup(FULL_STATUS));
}

void LifeView::SetAddIcon() { SetShown(_addIcon, !LifeManager::Instance().IsFullLife()); }

// The infinite mark and the number exclude each other: while infinite time runs, the count is
// hidden, though SetCount still keeps its text current.
void LifeView::SetInfState() {
    const bool infinite = LifeManager::Instance().IsInfTime();
    SetShown(_infHeartIcon, infinite);
    if (_lifeCountText) _lifeCountText->Owner().SetActive(!infinite);
    SetAddIcon();
}

void LifeView::SetCount() { SetLabel(_lifeCountText, std::to_string(LifeManager::Instance().CurrentLife())); }

void LifeView::OnLifeHealed(int32_t seconds) {
    SetInfState();
    SetTimeText(seconds);
    SetCount();
}

void LifeView::OnLifeFull() {
    SetInfState();
    SetAddIcon();
    SetCount();
    SetFullText();
}

// The time label is left as it is; it changes with the healed, full and infinite-time signals.
void LifeView::OnLifeConsumed(int32_t) {
    SetCount();
    SetAddIcon();
}

void LifeView::OnLifeAdded(int32_t) { SetCount(); }

void LifeView::OnLifeInfUpdated(int32_t seconds) {
    SetInfState();
    SetTimeText(seconds);
}

// This only hides the view. An event with the life system active does not bring it back.
void LifeView::OnUpdateLife(UpdateLifeEvent& event) {
    if (!event.activeLife) Owner().SetActive(false);
}

void LifeView::OnClick() {
    // The marker doubles as the permission to open the pop-up: with it hidden or not bound, a tap
    // does nothing.
    if (!_addIcon || !_addIcon->ActiveInHierarchy()) return;
    OpenMoreLives().Forget();
}

}  // namespace lf
