/*
 * Show sets the text, restarts the image and schedules HideToast through the one _hide call that
 * every Show shares. Either part may be missing and is then skipped.
 */
#include "shell/ui/widgets/Notifi.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace lf {

void Notifi::SetParts(Text* content, SceneObject* image) {
    _content = Ref<Text>(content);
    _img = Ref<SceneObject>(image);
}

void Notifi::Show(const std::string& content) {
    if (_content) _content->SetText(Localization::Current().Lookup(content));
    // Off and on again, so that its appearance plays from the start.
    if (_img) {
        _img->SetActive(false);
        _img->SetActive(true);
    }
    _hide.Schedule(ShowTime, Clock::Scaled, [self = Ref<Notifi>(this)] {
        if (self) self->HideToast();
    });
}

// Reads the image's own active flag, so the answer turns false once HideToast has run.
bool Notifi::IsShown() const { return _img && _img->ActiveSelf(); }

void Notifi::HideToast() {
    if (_img) _img->SetActive(false);
}

}  // namespace lf
