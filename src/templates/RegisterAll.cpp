#include "shell/startup/App.h"
#include "templates/ui/UiKit.h"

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
    RegisterUiKit();
}

}  // namespace lf
