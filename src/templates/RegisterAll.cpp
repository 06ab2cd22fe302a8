#include "shell/startup/App.h"
#include "templates/ui/UiKit.h"

namespace lf {

void RegisterShowcase();
void RegisterStartScenes();
void RegisterSounds();
void RegisterFeedbackConfigAssets();
void RegisterConfigAssets();
void RegisterLoadingScreen();

void RegisterAllTemplates() {
    RegisterShowcase();
    RegisterStartScenes();
    RegisterSounds();
    RegisterFeedbackConfigAssets();
    RegisterConfigAssets();
    RegisterLoadingScreen();
    RegisterUiKit();
}

}  // namespace lf
