/*
 * Passes a row's text and tick state to its widgets and reports a tap with the row's own `index`,
 * skipping whatever is not assigned.
 */
#include "screens/settings/LocalizationItem.h"

#include "engine/ui/Text.h"

namespace lf {

void LocalizationItem::SetContent(const std::string& text) {
    if (content) content->SetText(text);
}

void LocalizationItem::OnClicked() {
    if (OnItemSelect) OnItemSelect(index);
}

void LocalizationItem::SetTickObject(bool active) {
    if (tickObject) tickObject->SetActive(active);
    if (tickBg) tickBg->SetActive(active);
}

}  // namespace lf
