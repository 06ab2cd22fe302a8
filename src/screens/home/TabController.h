#pragma once
// The tab bar of the home screen: three pages (shop, home, leaderboard) and their buttons. The selected button
// is wide and the others share the rest of the bar; a switch cannot overlap the layout of the one before.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace lf {

class ITab;
class RectTransform;
class TabButton;

class TabController : public Component {
public:
    static constexpr int HomeTab = 1;
    static constexpr int ComingSoonTab = 2;

    int currentTabIndex = HomeTab;
    float animDuration = 0.2f;  // seconds

    void SetTab(int index);

    bool IsBusy() const { return _isBusy; }
    const std::vector<ITab*>& Tabs() const { return _tabs; }
    const std::vector<Ref<TabButton>>& Buttons() const { return _buttons; }

private:
    void OnEnable() override;
    Task<> LayOut(int selected);

    std::vector<ITab*> _tabs;
    std::vector<Ref<TabButton>> _buttons;
    Ref<RectTransform> _buttonHolder;
    bool _isBusy = false;
};

}  // namespace lf
