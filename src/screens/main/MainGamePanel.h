#pragma once
// The panel of the game scene, opened anew for every level or endless track built. Its start view holds the
// upgrade buttons, the add-soldier button, the mode buttons and the start; its game view, from the start tap
// on, the run's progress, soldier count and damage per second. It is the one panel that does not pause the run.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class AddSoldierButton;
class BaseSlideButton;
class CanvasGroup;
class LevelProgressText;
class ObjectStateHandler;
class RectTransform;
class Tutorial_V2;
class TutorialEndless;
class TutorialStartEndless;
class UpgradeButton;
class UpgradeButton_v2;

class MainGamePanel : public Panel {
public:
    static constexpr const char* TutorialUpgradeKey = "TUTORIAL_UPGRADE";
    static constexpr const char* TutorialStartGameKey = "TUTORIAL_STARTGAME";
    static constexpr int UpgradeHintCoins = 50;

    Ref<SceneObject> upgradeObject;
    std::vector<Ref<UpgradeButton>> upgradeButtons;
    std::vector<Ref<UpgradeButton_v2>> upgradeButton_V2s;
    Ref<CanvasGroup> startView, gameView;
    Ref<LevelProgressText> levelProgressText;
    Ref<SceneObject> tutorialStartObject, tutorialUpgrade, tapToStartText, rectLockObject;
    Ref<AddSoldierButton> addSoldierButton;
    Ref<SceneObject> endlessModeButton, normalModeButton;
    Ref<ObjectStateHandler> buttonGroupState, buttonOldModeState, buttonNewModeState, levelViewState,
        gameViewProgressState;
    Ref<SceneObject> lockWeaponButton;
    Ref<RectTransform> endlessButton;
    Ref<SceneObject> fog;
    Ref<Tutorial_V2> tutorial_V2;
    Ref<TutorialStartEndless> tutorialStartEndless;
    Ref<TutorialEndless> tutorialEndless;
    // The feature buttons whose start-game pop-ups run one after another at every set-up, in this order.
    std::vector<Ref<BaseSlideButton>> baseSlideButtons;

    void SetUp();
    void OnStartGameButtonClicked();
    void OnEndlessModeClicked();
    void OnNormalModeClicked();
    void OnUpgrade();
    // Every upgrade button set up again from the saved levels, with its price and cover.
    void SetUpUpgradeButtons();
    void RefreshEndlessModeButton();
    void RefreshDailyQuestButton();
    void RefreshDailyGiftButton();
    void SetUpForTutorial();
    Task<> TutorialEndless();
    void RefreshLockButton();
    // The first showing of the endless-mode button: it grows in with its hint.
    void TutorialStartModeEndless();

    bool StartedGame() const { return _startGame; }

private:
    Task<> PresentEndlessButton();
    Task<> SetUpSteps();
    Task<> ShowPanelStartGame();
    void TutorialUpgrade_Mode1();
    Task<> TutorialUpgrade_Mode2();
    bool UpgradeHintDue() const;
    Task<> ShowGameView();
    static void RefreshFeatureButton(BaseSlideButton* button);
    template <typename F>
    void ForEachUpgradeButton(F each);

    bool _startGame = false;
};

}  // namespace lf
