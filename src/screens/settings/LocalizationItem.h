#pragma once
// One row of the language list: the language's name and the mark of the selected one.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace lf {

class Text;

class LocalizationItem : public Component {
public:
    int index = 0;
    Ref<Text> content;
    Ref<SceneObject> tickObject, tickBg;
    std::function<void(int)> OnItemSelect;

    void SetContent(const std::string& text);
    void OnClicked();
    void SetTickObject(bool active);
};

}  // namespace lf
