#pragma once
// The dot that tells the player the daily gift has something to claim. It never takes a touch.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class CanvasGroup;

class DailyRewardNotice : public Component {
public:
    Ref<CanvasGroup> _group;

private:
    void OnEnable() override { Refresh(); }
    void Update() override;
    void Refresh();

    double _nextRefresh = 0;  // unscaled seconds
};

}  // namespace lf
