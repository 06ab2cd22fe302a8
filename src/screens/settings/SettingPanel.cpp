/*
 * A tap on the language button is tracked first, then a detached task creates the language list
 * and hands it this panel's version label, which is how the list can reach a label it does not
 * own.
 */
#include "screens/settings/SettingPanel.h"

#include "screens/PanelKeys.h"
#include "screens/settings/LocalizationSelectPanel.h"
#include "services/analytics/TallyhubManager.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {

void SettingPanel::OnLanguageButtonClicked() {
    TallyhubManager::Track("button_click", {TallyhubManager::Param("button_name", "button_language"),
                                            TallyhubManager::Param("screen_name", "settings")});
    OpenLanguages().Forget();
}

Task<> SettingPanel::OpenLanguages() {
    Ref<LocalizationSelectPanel> list =
        co_await PanelManager::CreateAsync<LocalizationSelectPanel>(PanelKeys::LocalizationSelect);
    list->SetUp(versionText.Get());
}

}  // namespace lf
