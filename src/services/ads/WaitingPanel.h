#pragma once
// The blocking please-wait overlay put up around an ad or a review: its background covers the game and its
// close button ("Close", found inside the overlay) appears only after a timeout of real time. At most one is
// up: showing a new one removes the earlier one, which would otherwise block the screen for good.
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace lf {

class UiImage;

class WaitingPanel : public Component {
public:
    static constexpr const char* PREFAB_ADDRESS = "WaitingCanvas";

    static Task<WaitingPanel*> ShowAsync(float backGroundAlpha, float timeout);
    static void Hide();
    // The overlay on screen, or null.
    static WaitingPanel* Instance();

    Ref<SceneObject> closeBtn;
    Ref<UiImage> backGroundImg;

    void SetUp(float backGroundAlpha, float timeout);
    // What the close button does.
    void Dismiss();

private:
    Task<> ShowCloseAfter(float timeout);
};

}  // namespace lf
