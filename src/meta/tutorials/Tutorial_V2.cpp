/*
 * Leads the player through two upgrades, damage and then fire rate, on its own set of buttons
 * while the main panel's are shrunk away. SetUp runs Step for each in turn, and Step waits frame
 * by frame for _click. Purchases arrive from the other side through OnUpgrade, the callback given
 * to the buttons, which calls EndStep to raise _click and move _index on. Those two fields are the
 * link between callbacks and waiting coroutine, so they must change together.
 */
#include "meta/tutorials/Tutorial_V2.h"

#include <chrono>

#include "engine/data/Assets.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localization.h"
#include "foundation/config/Global.h"
#include "foundation/save/ResourceData.h"
#include "meta/rewards/PurchaseHandler.h"
#include "meta/tutorials/TalkTyping.h"
#include "meta/tutorials/TutorialViews.h"
#include "run/flow/MainController.h"
#include "screens/main/MainGamePanel.h"
#include "screens/upgrades/UpgradeButton.h"
#include "screens/upgrades/UpgradeDefineSO.h"
#include "shell/ui/states/ObjectStateHandler.h"

namespace lf {
namespace {

// Shared by the growth of the buttons and the first fade, which start together and so end
// together.
constexpr auto kGrow = std::chrono::milliseconds(200);

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool shown) {
    for (const Ref<SceneObject>& object : objects) tutorial_view::Show(object, shown);
}

void ScaleNow(const Ref<Transform>& transform, float scale) {
    if (transform) transform->SetLocalScale(Vec3(scale));
}

// Starts the growth and returns at once; the caller goes on while it runs.
void Grow(const Ref<Transform>& transform, float to) {
    if (transform) Tween::LocalScale(*transform.Get(), to, kGrow);
}

Ref<Transform> TransformOf(const Ref<UpgradeButton_v2>& button) {
    return button ? Ref<Transform>(button->Owner().Tf()) : Ref<Transform>();
}

}  // namespace

// The v2 and v3 buttons of a step, either of which may be null. An index that is no step, as
// _index is after the last one, gives two nulls.
std::pair<UpgradeButton_v2*, UpgradeButton_v2*> Tutorial_V2::Pair(int index) const {
    if (index == DamageStep) return {damageButton_v2.Get(), damage_v3.Get()};
    if (index == FireRateStep) return {fireRate_v2.Get(), fireRate_v3.Get()};
    return {nullptr, nullptr};
}

bool Tutorial_V2::Buyable(int index) const {
    const auto [first, second] = Pair(index);
    const UpgradeButtonBase* button = first ? first : second;
    if (!button) return false;
    // In endless mode a button of any type but Revenue fails here, however many coins there are.
    if (MainController::InEndlessMode() && button->type != UpgradeType::Revenue) return false;
    const UpgradeDefineSO* define = Assets::Load<UpgradeDefineSO>(UpgradeDefineSO::AssetKey(button->type));
    // Without a definition the top level is not tested, and CanUpgrade decides alone.
    if (define && button->CurrentLevel() >= define->maxLevel) return false;
    return button->CanUpgrade();
}

void Tutorial_V2::InitButtons() {
    for (const Ref<UpgradeButton_v2>& button : {fireRate_v2, damageButton_v2, fireRate_v3, damage_v3})
        if (button) button->Init([this] { OnUpgrade(); });
}

Task<> Tutorial_V2::SetUp() {
    Owner().SetActive(true);
    if (uiVersionState) uiVersionState->SetState(Global::UIVersion());
    _index = DamageStep;
    _shown = false;
    if (cg) cg->alpha = 0;
    InitButtons();
    // Each step grows only its own pair from zero, so the fire-rate buttons stay invisible during
    // the damage step.
    for (const Ref<UpgradeButton_v2>& button : {fireRate_v2, damageButton_v2, fireRate_v3, damage_v3})
        ScaleNow(TransformOf(button), 0);
    ShowAll(hand1, false);
    ShowAll(hand2, false);
    tutorial_view::Show(rectLock, true);
    co_await Delay(std::chrono::milliseconds(100));
    if (!IsAlive()) co_return;
    co_await Step(DamageStep);
    if (!IsAlive()) co_return;
    co_await Step(FireRateStep);
    if (!IsAlive()) co_return;
    Owner().SetActive(false);
}

Task<> Tutorial_V2::Step(int index) {
    // A step that cannot be bought (too dear, at its top, or not sold in this mode) is passed over.
    if (!Buyable(index)) {
        // Moves _index on even for a step passed over, so that OnUpgrade looks at the right pair
        // in the next one.
        EndStep();
        co_return;
    }
    const bool damage = index == DamageStep;
    const Ref<Transform> ownV2 = TransformOf(damage ? damageButton_v2 : fireRate_v2);
    const Ref<Transform> ownV3 = TransformOf(damage ? damage_v3 : fireRate_v3);
    const std::vector<Ref<Transform>> main =
        damage ? std::vector<Ref<Transform>>{mainDamageV1, mainDamageV2, mainDamageV3}
               : std::vector<Ref<Transform>>{mainFireRateV1, mainFireRateV2, mainFireRateV3};
    const std::vector<Ref<SceneObject>>& hands = damage ? hand1 : hand2;
    Grow(ownV2, 1);
    Grow(ownV3, 1);
    for (const Ref<Transform>& button : main) ScaleNow(button, 0);
    // The view fades in with the first step that runs, the damage step unless it was passed over.
    if (!_shown) {
        _shown = true;
        if (!co_await tutorial_view::Fade(cg, 1, kGrow)) co_return;
    }
    tutorial_view::Show(soldier, true);
    co_await Talk(Localization::Current().Lookup(damage ? upgradeDamage : upgradeFireRate));
    co_await Delay(std::chrono::milliseconds(100));
    if (!IsAlive()) co_return;
    // Cleared just before input is freed: a step passed over leaves the flag set, and the wait
    // below would end at once.
    _click = false;
    tutorial_view::Show(rectLock, false);
    ShowAll(hands, true);
    // Until the step is bought, or by itself once its upgrade can no longer be bought.
    while (!_click) {
        co_await NextFrame();
        if (!IsAlive()) co_return;
        // A purchase may have ended the step already. Ending it twice would move _index two ahead,
        // and the next step's purchases would no longer match it.
        if (!_click && _index == index && !Buyable(index)) EndStep();
    }
    _click = false;
    ShowAll(hands, false);
    // The fire-rate step needs none of this, as SetUp switches the whole view off after it.
    if (damage) {
        // No tap reaches the panel while the next step is set up.
        tutorial_view::Show(rectLock, true);
        tutorial_view::Show(damageButton_v2 ? Ref<SceneObject>(damageButton_v2->Owner()) : Ref<SceneObject>(), false);
        tutorial_view::Show(damage_v3 ? Ref<SceneObject>(damage_v3->Owner()) : Ref<SceneObject>(), false);
    }
    for (const Ref<Transform>& button : main) Grow(button, 1);
}

void Tutorial_V2::EndStep() {
    _click = true;
    ++_index;
    tutorial_view::Show(soldier, false);
}

void Tutorial_V2::OnUpgrade() {
    const int32_t upgradeClick = Global::UpgradeClick();
    const auto [first, second] = Pair(_index);
    // A purchase reported after the last step has no step left to end.
    if (_index != DamageStep && _index != FireRateStep) return;
    // The pair is set up again before its prices are read below.
    for (UpgradeButton_v2* button : {first, second})
        if (button) button->Init([this] { OnUpgrade(); });
    if (MainGamePanel* panel = mainGamePanel.Get()) panel->SetUpUpgradeButtons();
    const ResourceType coins = ResourceData::GameplayCoinType();
    // The step stays open for more purchases only while both buttons exist, both prices pass the
    // check and upgradeClick is not 1. With upgradeClick at 1, or with one button missing, the
    // first purchase ends it whatever coins are left.
    const bool stays = first && second && PurchaseHandler::IsValid(coins, first->PriceCoinUpgrade()) &&
                       PurchaseHandler::IsValid(coins, second->PriceCoinUpgrade()) && upgradeClick != 1;
    if (!stays) EndStep();
}

// Puts the whole line up at once and never suspends, so Step pauses only for the 100 ms that
// follow.
Task<> Tutorial_V2::Talk(std::string text) {
    talk::Instant(content, text);
    co_return;
}

}  // namespace lf
