#pragma once
// What the local ad stand-in puts on screen instead of an advertisement, plainly labelled as such: a strip at
// the bottom for a banner, and for a full-screen ad a cover with a short countdown and a "CloseAd" button.
// The countdown runs on unscaled time, since the game stands still while a rewarded video plays.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace lf {

class Text;

class AdPlaceholder : public Component {
public:
    static constexpr int kCanvasOrder = 500;  // above every panel and the loading screen
    static constexpr double kCountdownSeconds = 3;

    // A full-screen cover; `onClosed(finished)` runs once, when the countdown ends (finished) or the player
    // closes it first.
    static AdPlaceholder& ShowFullScreen(const std::string& kind, bool rewarded,
                                         std::function<void(bool finished)> onClosed);
    // The banner strip; `Destroy` of its object removes it.
    static SceneObject& MakeBanner(const std::string& adUnitId);

    void Close();

private:
    void Update() override;
    void Finish(bool finished);
    void ShowSecondsLeft();

    std::function<void(bool)> _onClosed;
    Text* _countdown = nullptr;
    bool _rewarded = false;
    double _left = kCountdownSeconds;
    int _shownSeconds = -1;
};

}  // namespace lf
