/*
 * Runs three one-time lessons, each skipped once its key is in the preference store: the
 * start-game talk, the endless intro and the weapon unlock in endless mode. They are coroutines,
 * so after a wait they check again that the panel, the world or the run they began with is still
 * there. The keys are written at different moments, which decides whether an interrupted lesson
 * can come again. The weapon lesson also keeps a list of nearby bonuses, which is filled after its
 * opening delay and emptied however it ends.
 */
#include "meta/tutorials/TutorialManager.h"

#include <algorithm>
#include <chrono>

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "level/map/GameMapController.h"
#include "level/obstacles/Barrel.h"
#include "level/obstacles/TireTower.h"
#include "meta/tutorials/TutorialPanel.h"
#include "meta/tutorials/TutorialUnlockWeaponPanel.h"
#include "meta/tutorials/TutorialViews.h"
#include "run/flow/MainController.h"
#include "run/match/GameController.h"
#include "run/player/PlayerManager.h"
#include "run/state/GameRunManager.h"
#include "run/weapons/WeaponBonus.h"
#include "screens/PanelKeys.h"
#include "screens/main/MainGamePanel.h"
#include "services/analytics/PlayerDataTracker.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

bool OnObstacle(const WeaponBonus& bonus) {
    return bonus.Owner().GetInParent<TireTower>() || bonus.Owner().GetInParent<Barrel>();
}

// Checked at the time of use, since a cached bonus may have gone or been switched off since.
bool Usable(const Ref<WeaponBonus>& bonus) { return bonus && bonus->IsActiveAndEnabled() && OnObstacle(*bonus); }

void ShowLock(bool shown) {
    PanelManager* panels = PanelManager::Instance();
    MainGamePanel* main = panels ? panels->GetPanel<MainGamePanel>() : nullptr;
    if (main && main->rectLockObject) main->rectLockObject->SetActive(shown);
}

}  // namespace

Transform* TutorialManager::World() {
    if (worldTrans) return worldTrans.Get();
    if (GameMapController* map = GameMapController::Current(); map && map->world) return map->world.Get();
    return nullptr;
}

void TutorialManager::Awake() {
    if (!Owner().Tf().Parent()) Owner().KeepAcrossLoads();
}

Task<> TutorialManager::TutorialStartGame() {
    KeyValueStore& store = Prefs::Store();
    if (store.HasKey(StartGameKey) || PlayerDataTracker::ReplayCountTotal() > 0) co_return;
    PanelManager* panels = PanelManager::Instance();
    MainGamePanel* main = panels ? panels->GetPanel<MainGamePanel>() : nullptr;
    if (!main) co_return;
    const Ref<MainGamePanel> panel(*main);
    const Ref<CanvasGroup> group(main->Get<CanvasGroup>());
    if (group) group->interactable = false;
    // The panel and the world may go meanwhile (a new level, the way home): the lesson then ends unfinished.
    co_await tutorial_view::Fade(group, 0, std::chrono::milliseconds(200));
    if (!panel) co_return;
    panel->SetUpForTutorial();
    // Once moved, the world always comes back.
    if (!co_await MoveWorld(Vec3(0, -1, 8), std::chrono::seconds(2))) co_return;
    if (panel) {
        if (const Ref<TutorialPanel> line =
                co_await PanelManager::CreateAsync<TutorialPanel>(PanelKeys::TutorialStart)) {
            co_await line->SetUp();
            co_await line->WaitForClose();
        }
    }
    if (!co_await MoveWorld(Vec3(0, 0, 0), std::chrono::milliseconds(1500)) || !panel) co_return;
    co_await tutorial_view::Fade(group, 1, std::chrono::milliseconds(200));
    if (!panel) co_return;
    if (group) group->interactable = true;
    // Stored after the last fade, so a lesson cut short earlier is not marked as seen.
    store.SetInt(StartGameKey, 1);
}

// False means that the move did not finish or the world is gone, and the lesson stops. With no
// world to move it gives true, so the talk still takes place.
Task<bool> TutorialManager::MoveWorld(Vec3 to, std::chrono::milliseconds duration) {
    Transform* world = World();
    if (!world) co_return true;
    const Ref<Transform> held(*world);
    const bool done = co_await Tween::Position(*world, to, duration).Ended();
    co_return done&& held;
}

Task<> TutorialManager::TutorialEndless() {
    KeyValueStore& store = Prefs::Store();
    if (store.HasKey(EndlessKey)) co_return;
    PanelManager* panels = PanelManager::Instance();
    if (MainGamePanel* main = panels ? panels->GetPanel<MainGamePanel>() : nullptr) main->TutorialEndless().Forget();
    // Stored without waiting for the intro, which runs on by itself on the panel.
    store.SetInt(EndlessKey, 1);
}

Task<> TutorialManager::TutorialUnlockWeapon() {
    if (Prefs::Store().HasKey(UnlockWeaponKey) || !MainController::InEndlessMode() || _unlockWeaponRunning) co_return;
    const int32_t build = MainController::HasInstance() ? MainController::Instance().BuildCount() : 0;
    // The key is stored only after the opening delay; until then this flag keeps a second call
    // from starting another lesson.
    _unlockWeaponRunning = true;
    ShowLock(true);
    try {
        co_await UnlockWeaponSteps(build);
    } catch (...) {
        // The same clean-up as on a normal end, so that an exception does not leave the input lock
        // up or the flag set.
        _unlockWeaponRunning = false;
        ClearWeaponBonus();
        ShowLock(false);
        throw;
    }
    _unlockWeaponRunning = false;
    ClearWeaponBonus();
    ShowLock(false);
}

Task<> TutorialManager::UnlockWeaponSteps(int32_t build) {
    // The lesson belongs to the run it started in: a loss, a replay or the way home ends it.
    const auto runGoes = [build] {
        // True means that the lesson must stop. The build count is compared with the one taken at
        // the start, so a newer run does not pass for the old one.
        const GameRunManager* run = GameRunManager::Current();
        const MainController* main = MainController::Current();
        const GameController* match = GameController::Current();
        return !run || !run->IsStartGame() || !main || main->BuildCount() != build || (match && match->loseGame);
    };
    for (int waited = 0; waited < UnlockWeaponDelayMs; waited += 50) {
        // Waiting in slices notices the end of the run within about 50 ms. The last slice is cut
        // to fit: a delay of 120 would wait 50, 50 and 20.
        co_await Delay(std::chrono::milliseconds(std::min(50, UnlockWeaponDelayMs - waited)));
        if (runGoes()) co_return;
    }
    // From here on the lesson counts as seen, even if the run ends before both stops are shown; a
    // run that ends during the delay leaves it for another time.
    Prefs::Store().SetInt(UnlockWeaponKey, 1);
    CacheTutorialWeaponBonuses();
    for (int stop = 0; stop < 2; ++stop) {
        if (stop == 1) {
            for (int waited = 0; waited < 2000; waited += 50) {
                co_await Delay(std::chrono::milliseconds(50));
                if (runGoes()) co_return;
            }
        }
        const Ref<TutorialUnlockWeaponPanel> panel =
            co_await PanelManager::CreateAsync<TutorialUnlockWeaponPanel>(PanelKeys::TutorialUnlockWeapon);
        if (!panel) co_return;
        // The run may have ended while the panel was being made, so the new panel is closed, not
        // left open.
        if (runGoes()) {
            panel->Close();
            co_return;
        }
        HighlightTutorialWeaponBonuses(-1, stop == 0 ? 0 : 3, stop == 0 ? 3 : 1);
        co_await (stop == 0 ? panel->SetUp() : panel->SetUp2());
        co_await panel->WaitForClose();
        if (runGoes()) co_return;
    }
    PanelManager* panels = PanelManager::Instance();
    if (MainGamePanel* main = panels ? panels->GetPanel<MainGamePanel>() : nullptr) main->RefreshLockButton();
}

void TutorialManager::CacheTutorialWeaponBonuses() {
    ClearWeaponBonus();
    PlayerManager* players = PlayerManager::Current();
    if (!players || !players->player) return;
    const Vec3 p = players->player->Position();
    std::vector<WeaponBonus*> found;
    Engine& engine = Engine::Current();
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
        for (SceneObject* root : scene->Roots()) root->GetAllInChildren<WeaponBonus>(found, false);
    std::vector<std::pair<float, size_t>> ahead;  // distance, then the order found, so that ties keep it
    std::vector<WeaponBonus*> kept;
    for (WeaponBonus* bonus : found) {
        if (!bonus->IsActiveAndEnabled() || !OnObstacle(*bonus)) continue;
        const Vec3 at = bonus->Tf().Position();
        // Bonuses behind the player are left out; one level with the player still counts.
        if (at.z < p.z) continue;
        const Vec3 d = at - p;
        // Squared distance sorts the same as distance. From a player at (0, 0, 10), a bonus at (3,
        // 0, 10) scores 9 and comes before one at (0, 0, 14), which scores 16.
        ahead.emplace_back(d.x * d.x + d.y * d.y + d.z * d.z, kept.size());
        kept.push_back(bonus);
    }
    std::sort(ahead.begin(), ahead.end());
    for (size_t i = 0; i < ahead.size() && i < MaxWeaponBonuses; ++i) weaponBonus.emplace_back(*kept[ahead[i].second]);
}

// Earlier highlights are put back first, and a negative layer does no more than that. Otherwise
// the range is cut to the list: start 3 and count 1 reach index 3 of four bonuses, and nothing
// when only three were cached.
void TutorialManager::HighlightTutorialWeaponBonuses(int layer, int startIndex, int count) {
    RestoreWeaponBonusHighlights();
    if (layer < 0) return;
    const int end = std::min(startIndex + count, static_cast<int>(weaponBonus.size()));
    for (int i = std::max(startIndex, 0); i < end; ++i)
        if (Usable(weaponBonus[i])) weaponBonus[i]->SetHighlightLayer(layer);
}

void TutorialManager::RestoreWeaponBonusHighlights() {
    for (const Ref<WeaponBonus>& bonus : weaponBonus)
        if (bonus) bonus->RestoreHighlightLayer();
}

void TutorialManager::ClearWeaponBonus() {
    // Must come before the clear, since the list is the record of which bonuses to put back.
    RestoreWeaponBonusHighlights();
    weaponBonus.clear();
}

}  // namespace lf
