#pragma once
// The pages of the home screen's tab bar: the home page with the play button and the feature buttons, the shop
// and the leaderboard. They stay alive while hidden.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "screens/home/ITab.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class BaseSlideButton;
class ObjectStateHandler;
class StateHandler;

class HomePanel : public Panel, public ITab {
public:
    std::vector<Ref<BaseSlideButton>> functionButtons;
    Ref<ObjectStateHandler> buttonPlayStateHandle;

    HomePanel() { destroyOnDeactive = false; }

    void SetUp() override;
    void Hide() override { Panel::Hide(); }
    void OnPlayButtonClicked();

private:
    Task<> OnPlay();
};

class ShopPanel : public Panel, public ITab {
public:
    ShopPanel() { destroyOnDeactive = false; }
    void SetUp() override { Show(); }
    void Hide() override { Panel::Hide(); }
};

class LeaderboardPanel : public Panel, public ITab {
public:
    LeaderboardPanel() { destroyOnDeactive = false; }
    void SetUp() override { Show(); }
    void Hide() override { Panel::Hide(); }
};

// The play button's look by the difficulty mark of the current level.
class PlayButton : public Component {
public:
    Ref<StateHandler> _stateHandler;

private:
    void OnEnable() override;
};

}  // namespace lf
