#pragma once
// The language list: one row per language, the current one marked; a tap switches the language at once, and
// closing the list rewrites the version label in the new language.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class LocalizationItem;
class RectTransform;
class VersionText;

class LocalizationSelectPanel : public Panel {
public:
    // The object template of one row.
    std::string itemPrefab;
    Ref<RectTransform> content;
    std::vector<Ref<LocalizationItem>> itemList;

    void SetUp(VersionText* versionText);
    void OnItemSelect(int index);
    void Close() override;

private:
    Ref<VersionText> _versionText;
};

}  // namespace lf
