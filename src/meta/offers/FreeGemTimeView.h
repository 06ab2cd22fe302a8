#pragma once
// The countdown to the next day's free-gem videos, written every second while shown.
#include "engine/core/DelayedCall.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Text;

class FreeGemTimeView : public Component {
public:
    Ref<Text> timeText;

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override { _refresh.Cancel(); }

    DelayedCall _refresh;
};

}  // namespace lf
