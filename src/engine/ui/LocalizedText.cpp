/*
 * Writes the text looked up for a key into the Text on the same object: on enabling, on a key
 * change while enabled, and on each `changed` signal until it is disabled.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace lf {

void LocalizedText::SetKey(std::string key) {
    _key = std::move(key);
    // While disabled only the key is stored; OnEnable looks it up.
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedText::OnEnable() {
    Localization::Current().changed.Connect(this, &LocalizedText::Refresh);
    Refresh();
}

void LocalizedText::OnDisable() {
    if (Engine::HasCurrent()) Localization::Current().changed.Disconnect(this, &LocalizedText::Refresh);
}

void LocalizedText::Refresh() {
    if (Text* text = Get<Text>()) text->SetText(Localization::Current().Lookup(_key));
}

}  // namespace lf
