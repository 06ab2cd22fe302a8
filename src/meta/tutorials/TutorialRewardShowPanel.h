#pragma once
// The pop-up of the first-failure crate: the amount of coins inside, and a claim button that flies ten coins to
// the counter and credits the amount in eleven instalments.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class RectTransform;
class Text;

class TutorialRewardShowPanel : public Panel {
public:
    static constexpr int Instalments = 10;  // then one more for the rest

    Ref<Text> amountText;
    Ref<RectTransform> from;  // where the coins fly from
    Ref<SceneObject> claimButton;
    AudioClipPtr congraSound, claimSound;

    void SetUp();
    void OnClaimButtonClicked();
    Task<> Claim();

    // The coins of each of the ten instalments and of the last one, which takes the rest.
    static int32_t Per(int32_t amount) { return amount / Instalments; }
    static int32_t Rest(int32_t amount) { return amount - Instalments * Per(amount); }

private:
    bool _claiming = false;
};

}  // namespace lf
