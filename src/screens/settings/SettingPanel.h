#pragma once
// The settings pop-up: the on/off rows, the language list and the version label.
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class VersionText;

class SettingPanel : public Panel {
public:
    Ref<VersionText> versionText;

    void SetUp() { Show(); }
    void OnLanguageButtonClicked();

private:
    Task<> OpenLanguages();
};

}  // namespace lf
