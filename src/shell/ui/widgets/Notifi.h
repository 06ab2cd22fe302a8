#pragma once
// The one-line toast: a text from the string table that shows for a second of game time; a second Show within
// that second restarts it ("Coming soon" on the tabs that are not there yet).
#include <string>

#include "engine/core/DelayedCall.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class Text;

class Notifi : public MonoSingleton<Notifi> {
public:
    static constexpr Seconds ShowTime{1.0};

    // The toast's parts, as its template sets them.
    void SetParts(Text* content, SceneObject* image);

    // Looks `content` up in the main string table and shows the toast.
    void Show(const std::string& content);
    bool IsShown() const;

private:
    void HideToast();

    Ref<Text> _content;
    Ref<SceneObject> _img;
    DelayedCall _hide;
};

}  // namespace lf
