#pragma once
// A game-over pop-up with buttons that hand an action code to its opener; closing it warns that the level is
// lost first. No screen opens it.
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class Text;

class GameOverPanel : public Panel {
public:
    // The codes that the layout's buttons hand to the opener's action.
    static constexpr int HomeCode = 0, ReplayCode = 1;

    Ref<Text> coinText;
    int price = 0;  // not read
    AudioClipPtr gameover;

    void SetUp(std::function<void(int)> action);
    void OnButtonTypeClicked(int type);
    void OnCloseButtonClicked() { OnClose(); }
    // Handlers of buttons that do nothing.
    void OnHomeButtonClicked() {}
    void OnReplayButtonClicked() {}
    void OnWatchAdBonusCoinButtonClicked() {}

private:
    void OnClose();
    Task<> OpenWarning();
    static void ActionCloseWarning();

    std::function<void(int)> _action;
    float _timeStart = 0;
};

}  // namespace lf
