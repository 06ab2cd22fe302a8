#pragma once
// The ad-break overlay before an interstitial: "Ad Break in {0}..." counting down whole seconds, with the
// reward line of the break. Create completes when the countdown has ended; the overlay goes half a second
// later.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace lf {

class Text;

class AdBreakPanel : public Component {
public:
    static constexpr const char* PREFAB_ADDRESS = "AdBreakCanvas";

    static Task<AdBreakPanel*> Create(std::string rewards);
    static void Hide();
    static AdBreakPanel* Instance();

    int32_t _time = 3;  // seconds of countdown; a countdown of 3 shows 2, 1 and 0
    Ref<Text> _rewardText;
    Ref<Text> _timeText;
    std::string _format = "Ad Break in {0}...";

    // What the time text reads with `seconds` left.
    std::string TimeText(int32_t seconds) const;

private:
    Task<> SetUp(std::string rewards);
    Task<> Deactivate();
};

}  // namespace lf
