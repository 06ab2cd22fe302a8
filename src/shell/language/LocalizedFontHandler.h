#pragma once
// Gives the text on its object the font of the selected language and that language's version of the text's
// style, and keeps them when the language changes.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "shell/language/LocalizedFont.h"

namespace lf {

class FontMaterialPresetDataSO;
class IFontMetrics;
class Text;

class LocalizedFontHandler : public Component {
public:
    LocalizedFont localizedFont;
    const FontMaterialPresetDataSO* fontMaterialPresetData = nullptr;
    // The name of the style the text was made with; texts carry no style of their own, so the layout names it.
    std::string materialName;

    // Completes when the font of the selected language has been loaded (and given to the text).
    Task<> LoadFont();

    int DefaultMaterialPreset() const { return _defaultMaterialPreset; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLanguageChanged();
    void OnFontChanged(const std::shared_ptr<IFontMetrics>& font);

    Ref<Text> _text;
    int _defaultMaterialPreset = 0;
    bool _wasEnabled = false;
};

}  // namespace lf
