/*
 * Builds one row per language from a template and switches the language as soon as a row is
 * tapped. SetUp and the taps both go through OnItemSelect, which moves the tick and sets the
 * language together. Closing rewrites the version text that SetUp was given, if there is one.
 */
#include "screens/settings/LocalizationSelectPanel.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "screens/settings/LocalizationItem.h"
#include "screens/settings/VersionText.h"
#include "shell/language/LocalizationManager.h"

namespace lf {

void LocalizationSelectPanel::SetUp(VersionText* versionText) {
    _versionText = Ref<VersionText>(versionText);
    itemList.clear();
    LocalizationManager& languages = LocalizationManager::Instance();
    const std::vector<std::string>& names = languages.Languages();
    if (!itemPrefab.empty() && content) {
        for (size_t i = 0; i < names.size(); ++i) {
            SceneObject& row = Templates::Instantiate(itemPrefab, content.Get());
            auto* item = row.Get<LocalizationItem>();
            if (!item) continue;
            // The index is the language's position in Languages(), which SetLanguage expects back
            // when the row is tapped.
            item->index = static_cast<int>(i);
            // Each row's button is named after its language, so that a tap can name the row.
            if (Button* button = row.GetInChildren<Button>(true);
                button && i < Localization::Current().Locales().size())
                button->Owner().SetName("Language-" + Localization::Current().Locales()[i].code);
            item->OnItemSelect = [this](int index) { OnItemSelect(index); };
            itemList.emplace_back(*item);
        }
    }
    for (size_t i = 0; i < itemList.size(); ++i) itemList[i]->SetContent(names[i]);
    // Comes after the rows are built, since the tick can only be set on rows already in the list.
    OnItemSelect(languages.Language());
    Show();
}

void LocalizationSelectPanel::OnItemSelect(int index) {
    for (const Ref<LocalizationItem>& item : itemList)
        if (item) item->SetTickObject(item->index == index);
    LocalizationManager& languages = LocalizationManager::Instance();
    // An index out of range clears the ticks but leaves the language as it is.
    if (index >= 0 && index < static_cast<int>(languages.Languages().size())) languages.SetLanguage(index);
}

void LocalizationSelectPanel::Close() {
    if (_versionText) _versionText->SetText();
    Panel::Close();
}

}  // namespace lf
