/*
 * Runs the button that leads to the daily quests. While enabled it listens to the quest manager's
 * Changed signal to keep its dot current, and it lets go of that signal when disabled. A click
 * checks the unlock again, brings the quest day up to date and only then starts creating the
 * panel, without waiting for it.
 */
#include "screens/daily/DailyQuestLauncher.h"

#include <exception>

#include "engine/core/Log.h"
#include "meta/quests/DailyQuestManager.h"
#include "screens/PanelKeys.h"
#include "screens/ScreenHelpers.h"
#include "screens/daily/DailyQuestPanel.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

bool Unlocked() { return DailyQuestManager::HasInstance() && DailyQuestManager::Instance().Unlocked(); }

Task<> OpenQuests() {
    // The task is started with Forget and nobody awaits it, so a failure has to be caught and
    // logged here.
    try {
        Ref<DailyQuestPanel> panel = co_await PanelManager::CreateAsync<DailyQuestPanel>(PanelKeys::DailyQuest);
        if (panel) panel->SetUp();
    } catch (const std::exception& error) {
        Log::Error("the daily quests could not open: {}", error.what());
    }
}

}  // namespace

// The same keys and defaults as the quests' own unlock, so that the button shows exactly while they count.
DailyQuestLauncher::DailyQuestLauncher() {
    eventEnable = ConfigValue("dailyquest_enable", "false");
    levelUnlock = ConfigValue("dailyquest_unlocklevel", "2");
    dayUnlock = ConfigValue("dailyquest_dayunlock", "0");
    playCountUnlock = ConfigValue("dailyquest_playcount", "0");
}

bool DailyQuestLauncher::IsValidCondition() { return Unlocked(); }

void DailyQuestLauncher::OnEnable() {
    SetData();
    // Tested after SetData, so a button that is not active by then connects to nothing.
    if (!IsActiveAndEnabled() || !DailyQuestManager::HasInstance()) return;
    DailyQuestManager& quests = DailyQuestManager::Instance();
    quests.RefreshDay();
    // Disconnecting first keeps a single connection even if OnEnable runs twice without an
    // OnDisable between.
    quests.Changed.Disconnect(this, &DailyQuestLauncher::RefreshNotice);
    quests.Changed.Connect(this, &DailyQuestLauncher::RefreshNotice);
    RefreshNotice();
}

void DailyQuestLauncher::OnDisable() {
    if (DailyQuestManager::HasInstance())
        DailyQuestManager::Instance().Changed.Disconnect(this, &DailyQuestLauncher::RefreshNotice);
}

void DailyQuestLauncher::RefreshNotice() {
    SetShown(notification, DailyQuestManager::HasInstance() && DailyQuestManager::Instance().HasClaimable());
}

void DailyQuestLauncher::OnClicked() {
    // Unlocked also proves that the manager exists, which the next line relies on.
    if (!Unlocked()) return;
    DailyQuestManager::Instance().RefreshDay();
    OpenQuests().Forget();
}

}  // namespace lf
