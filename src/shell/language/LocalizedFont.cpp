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
        // Every face is laid out in the game face's line box, which the layouts and their icons are made for.
        FontLibrary& library = Engine::Current().Static<FontLibrary>();
        auto font = std::make_shared<RendererFont>(library.Get(family, Weight), library.Get(DefaultFamily, Weight));
        Localization::Current().SetFont(locale.code, font);
        return font;
    } catch (const FontError& error) {
        Log::Error("LocalizedFont: no font for {}: {}", locale.code, error.what());
        return nullptr;
    }
}

}  // namespace lf
