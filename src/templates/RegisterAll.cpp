#include "shell/startup/App.h"

namespace lf {

void RegisterShowcase();
void RegisterSounds();
void RegisterFeedbackConfigAssets();

void RegisterAllTemplates() {
    RegisterShowcase();
    RegisterSounds();
    RegisterFeedbackConfigAssets();
}

}  // namespace lf
