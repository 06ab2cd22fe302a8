#include "screens/settings/SettingPanel.h"

#include "screens/PanelKeys.h"
#include "screens/settings/LocalizationSelectPanel.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {

void SettingPanel::OnLanguageButtonClicked() {
    // TODO: TallyhubManager::Track("button_click", button_language, settings) once the wrapper lands.
    OpenLanguages().Forget();
}

Task<> SettingPanel::OpenLanguages() {
    Ref<LocalizationSelectPanel> list =
        co_await PanelManager::CreateAsync<LocalizationSelectPanel>(PanelKeys::LocalizationSelect);
    list->SetUp(versionText.Get());
}

}  // namespace lf
