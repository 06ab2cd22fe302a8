#include "shell/startup/App.h"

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
}

}  // namespace lf
