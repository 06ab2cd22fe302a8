#pragma once
// The upgrade lesson on the main game panel: the soldier asks for a damage upgrade, then for a fire-rate one, and
// a hand points at each. The lesson's own buttons stand over the panel's upgrade buttons while it runs. A step
// ends when its upgrade has been bought as far as the lesson wants, or by itself when it cannot be bought.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace lf {

class CanvasGroup;
class MainGamePanel;
class ObjectStateHandler;
class Text;
class Transform;
class UpgradeButton_v2;

class Tutorial_V2 : public Component {
public:
    static constexpr const char* DamageLine = "Upgrade Damage to hit harder!";
    static constexpr const char* FireRateLine = "Upgrade Fire Rate to shoot faster!";
    static constexpr int DamageStep = 0, FireRateStep = 1;

    Ref<CanvasGroup> cg;
    Ref<SceneObject> soldier, rectLock;
    Ref<Text> content;
    // The lesson's buttons for the two looks of the upgrade row.
    Ref<UpgradeButton_v2> fireRate_v2, damageButton_v2, fireRate_v3, damage_v3;
    // The hands of the damage step and of the fire-rate step.
    std::vector<Ref<SceneObject>> hand1, hand2;
    // The panel's own upgrade buttons that the lesson's buttons stand over, in every look of the row.
    Ref<Transform> mainDamageV1, mainFireRateV1, mainDamageV2, mainFireRateV2, mainDamageV3, mainFireRateV3;
    // Shows the lesson's row for the current UI version.
    Ref<ObjectStateHandler> uiVersionState;
    // Told after each purchase, so that its own buttons show the levels and prices that follow.
    Ref<MainGamePanel> mainGamePanel;
    std::string upgradeDamage = DamageLine;
    std::string upgradeFireRate = FireRateLine;

    // Completes when both steps are done.
    Task<> SetUp();
    // After each upgrade bought through one of the lesson's buttons.
    void OnUpgrade();
    Task<> Talk(std::string text);

    int Index() const { return _index; }

private:
    // The pair of the current step, first the one of the row shown.
    std::pair<UpgradeButton_v2*, UpgradeButton_v2*> Pair(int index) const;
    // Whether the step's upgrade can be bought here and now: not at its top, affordable, and sold in this mode.
    bool Buyable(int index) const;
    // One step: its buttons over the panel's, the line, the hand, and the wait for the purchase.
    Task<> Step(int index);
    void EndStep();
    void InitButtons();

    bool _click = false;
    bool _shown = false;  // the view has faded in
    int _index = 0;
};

}  // namespace lf
