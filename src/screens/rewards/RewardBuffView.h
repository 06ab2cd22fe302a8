#pragma once
// The countdowns of the two timed buffs: each buff's icon and minutes and seconds left, refreshed every second
// of real time while shown, so they run on under a paused game.
#include <cstdint>
#include <string>

#include "engine/core/DelayedCall.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace lf {

class Text;

class RewardBuffView : public Component {
public:
    Ref<SceneObject> revenueIcon, dpsIcon;
    Ref<Text> revenueCountdown, dpsCountdown;

    // "{0:00}:{1:00}" of whole minutes and seconds; minutes may pass 99.
    static std::string FormatCountdown(int64_t seconds);

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    static void Show(int64_t seconds, int64_t& last, const Ref<SceneObject>& icon, const Ref<Text>& text);

    int64_t _lastRevenue = -1, _lastDamage = -1;
    DelayedCall _refresh;
};

}  // namespace lf
