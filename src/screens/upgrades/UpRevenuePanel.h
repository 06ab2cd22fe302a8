#pragma once
// The short panel after a won level: the revenue multiplier before the win swells in, turns over to the new one
// and shrinks away; it closes itself after about 3.2 s.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class RectTransform;
class Text;

class UpRevenuePanel : public Panel {
public:
    Ref<RectTransform> scaleTrans, rotateTrans;
    Ref<Text> revenueText;

    void SetUp();
    // `start`: the multiplier before the win doubled the revenue base.
    std::string GetRevenueText(bool start) const;
    Task<> Action();
};

}  // namespace lf
