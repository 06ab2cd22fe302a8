/*
 * The label joins the localized word, the version constant and the version code from the config,
 * and is rebuilt whenever the component is enabled.
 */
#include "screens/settings/VersionText.h"

#include <charconv>
#include <string>

#include "engine/core/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Version.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "foundation/utils/sdk/ConfigHandler.h"

namespace lf {

int VersionText::UnlockCount() {
    const std::string setting = BuildSetting("DEBUG_TAPS");
    // Stays 10 when the setting is empty or does not start with a number; "7" gives 7.
    int count = 10;
    std::from_chars(setting.data(), setting.data() + setting.size(), count);
    return count;
}

void VersionText::SetText() {
    if (!_text) return;
    const std::string code = sdk::ConfigHandler::GetConfig().ids.GetID(sdk::EIDType::VersionCode).GetValue();
    _text->SetText(Localization::Current().Lookup("Version") + " " + kVersion + "-" + code);
}

void VersionText::ForceDebugMode() {
    // Not reset here, so taps past the threshold store the flag again.
    ++check;
    if (check < UnlockCount()) return;
    Prefs::Store().SetInt(DebugModeKey, 1);
    Log::Info("DEBUG MODE");
}

}  // namespace lf
