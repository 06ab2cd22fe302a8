/*
 * Runs every template, asset and screen registration of the game in one fixed sequence.
 * RegisterAllTemplates takes nothing, returns nothing and checks nothing, so a registration that
 * is missing from its body does not happen through this path. A new group needs both a declaration
 * and a call here.
 */
#include "shell/startup/App.h"
#include "templates/screens/ScreenLayouts.h"
#include "templates/screens/home/HomeLayouts.h"
#include "templates/tutorials/TutorialLayouts.h"
#include "templates/ui/UiKit.h"

namespace lf {

// These are declared inside lf, so a definition in another namespace or with parameters compiles
// but fails at link time.
void RegisterShowcase();
void RegisterStartScenes();
void RegisterPoolConfig();
void RegisterSounds();
void RegisterFeedbackConfigAssets();
void RegisterConfigAssets();
void RegisterLoadingScreen();
void RegisterProjectileTemplates();
void RegisterSoldierTemplates();
void RegisterLevelAssets();
void RegisterEnemyTemplates();
void RegisterThemeAssets();
void RegisterGateTemplates();
void RegisterMapTemplates();
void RegisterObstacleTemplates();
void RegisterServiceTemplates();
void RegisterBossTemplates();
void RegisterDailyAssets();
void RegisterDailyScreens();

void RegisterAllTemplates() {
    RegisterShowcase();
    RegisterStartScenes();
    RegisterPoolConfig();
    RegisterSounds();
    RegisterFeedbackConfigAssets();
    RegisterConfigAssets();
    RegisterLoadingScreen();
    RegisterLevelAssets();
    RegisterUiKit();
    RegisterProjectileTemplates();
    RegisterSoldierTemplates();
    RegisterEnemyTemplates();
    RegisterThemeAssets();
    RegisterGateTemplates();
    RegisterMapTemplates();
    RegisterObstacleTemplates();
    RegisterServiceTemplates();
    RegisterBossTemplates();
    RegisterDailyAssets();
    RegisterScreens();
    RegisterHomeScreens();
    RegisterTutorialLayouts();
    RegisterDailyScreens();
}

}  // namespace lf
