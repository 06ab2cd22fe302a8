#pragma once
// The floating "+3" or "-5" over the squad: shown with its animation, hidden again a second later.
#include <string>

#include "engine/core/DelayedCall.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Animator;
class TextMesh;

class ChangeSoldierText : public Component {
public:
    static constexpr Seconds kShowTime = 1s;

    Ref<TextMesh> amountText;
    Ref<Animator> animator;
    std::string animName;

    void OnChangeSoldier(std::string text);

private:
    void OnDisable() override { _pendingHide.Cancel(); }

    DelayedCall _pendingHide;
};

}  // namespace lf
