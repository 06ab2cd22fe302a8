/*
 * Gives a text the selected language's font and then the matching outline style. Enabling the
 * component and each language change heard while it is enabled run the same load.
 */
#include "shell/language/LocalizedFontHandler.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "shell/language/FontMaterialPresetDataSO.h"

namespace lf {

Task<> LocalizedFontHandler::LoadFont() {
    OnFontChanged(localizedFont.Load());
    co_return;
}

void LocalizedFontHandler::OnEnable() {
    // The text and the style index are resolved on the first enable only; a later change of
    // `materialName` does not alter the index.
    if (!_wasEnabled) {
        _wasEnabled = true;
        _text = Ref<Text>(Get<Text>());
        _defaultMaterialPreset = fontMaterialPresetData ? fontMaterialPresetData->GetIndex(materialName) : 0;
    }
    Localization::Current().changed.Connect(this, &LocalizedFontHandler::OnLanguageChanged);
    // Catches up with language changes missed while disabled, when the signal was disconnected.
    LoadFont().Forget();
}

void LocalizedFontHandler::OnDisable() {
    if (Engine::HasCurrent())
        Localization::Current().changed.Disconnect(this, &LocalizedFontHandler::OnLanguageChanged);
}

void LocalizedFontHandler::OnLanguageChanged() { LoadFont().Forget(); }

void LocalizedFontHandler::OnFontChanged(const std::shared_ptr<IFontMetrics>& font) {
    Text* text = _text.Get();
    // Without a font the text keeps its previous font and outline together.
    if (!text || !font) return;
    text->SetFont(font);
    if (!fontMaterialPresetData) return;
    const int language = Localization::Current().SelectedIndex();
    if (const FontMaterial* material = fontMaterialPresetData->GetPreset(language).GetMaterial(_defaultMaterialPreset))
        material->ApplyTo(*text);
}

}  // namespace lf
