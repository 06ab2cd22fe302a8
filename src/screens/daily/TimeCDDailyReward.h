#pragma once
// The countdown under the gift's claim button: how long until the next day's gift, in the selected language.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Text;

class TimeCDDailyReward : public Component {
public:
    Ref<Text> timeText;

private:
    void OnEnable() override;
    void Update() override;
    void Draw();

    double _nextRefresh = 0;  // unscaled seconds
    std::string _first = "Return in";
    std::string _second = "to claim your daily reward!";
};

}  // namespace lf
