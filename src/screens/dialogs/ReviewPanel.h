#pragma once
// The rating prompt after a win: five stars, Rate and "No, thanks". It reports the result once, when it closes
// however it closes: the chosen stars, 0 when none was chosen, -1 after a refusal.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class ObjectStateHandler;

// One star of the prompt; its state handler shows 1 when lit.
class RateStar : public Component {
public:
    std::function<void(int)> onSelected;
    int id = 0;

    void Select() {
        if (onSelected) onSelected(id);
    }
    void SetLit(bool lit);
};

class ReviewPanel : public Panel {
public:
    std::function<void(int)> onRated;
    std::vector<Ref<RateStar>> starBtns;
    Ref<ObjectStateHandler> objectStateHandler;
    int index = 0;
    Ref<SceneObject> handTut;

    void SetUp();
    void OnSelected(int id);
    void Rate() { Close(); }
    void Refuse() {
        index = -1;
        Close();
    }
    void Close() override;
    // Nothing to set up after creation: the stars are given their part in SetUp.
    void PostInit() override {}

private:
    void Report();

    bool _reported = false;
};

}  // namespace lf
