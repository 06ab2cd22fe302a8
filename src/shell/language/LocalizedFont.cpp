#include "shell/language/LocalizedFont.h"

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RendererFont.h"

namespace lf {

std::shared_ptr<IFontMetrics> LocalizedFont::Load() const {
    const Locale* locale = Localization::Current().Selected();
    return locale ? LoadFor(*locale) : nullptr;
}

std::shared_ptr<IFontMetrics> LocalizedFont::LoadFor(const Locale& locale) {
    if (locale.font) return locale.font;
    const std::string_view family = locale.fontFamily.empty() ? DefaultFamily : std::string_view(locale.fontFamily);
    try {
        auto font = std::make_shared<RendererFont>(Engine::Current().Static<FontLibrary>().Get(family, Weight));
        Localization::Current().SetFont(locale.code, font);
        return font;
    } catch (const FontError& error) {
        Log::Error("LocalizedFont: no font for {}: {}", locale.code, error.what());
        return nullptr;
    }
}

}  // namespace lf
