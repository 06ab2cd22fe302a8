#include "shell/startup/App.h"

namespace lf {

void RegisterShowcase();
void RegisterSounds();
void RegisterFeedbackConfigAssets();
void RegisterConfigAssets();

void RegisterAllTemplates() {
    RegisterShowcase();
    RegisterSounds();
    RegisterFeedbackConfigAssets();
    RegisterConfigAssets();
}

}  // namespace lf
