#pragma once
// One button of the home screen's tab bar: it selects its page, and grows and lights while selected.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace lf {

class TabController;

class TabButton : public Component {
public:
    static constexpr Vec2 SelectedSize{500, 360};

    // The page this button selects.
    int _index = 0;
    // The selected and unselected looks, as the asset animates them.
    std::function<Tween(TabButton&)> _showMotion, _hideMotion;

    // The button's tap.
    void OnSelected();
    void UpdateState(bool isSelected);
    static Vec2 GetTextureSize() { return SelectedSize; }

    TabController* Controller() const { return _controller.Get(); }

private:
    void OnEnable() override;

    Ref<TabController> _controller;
    Tween _motion;
};

}  // namespace lf
