#include "shell/startup/App.h"
#include "templates/ui/UiKit.h"

namespace lf {

void RegisterShowcase();
void RegisterSounds();
void RegisterFeedbackConfigAssets();
void RegisterConfigAssets();
void RegisterLoadingScreen();

void RegisterAllTemplates() {
    RegisterShowcase();
    RegisterSounds();
    RegisterFeedbackConfigAssets();
    RegisterConfigAssets();
    RegisterLoadingScreen();
    RegisterUiKit();
}

}  // namespace lf
