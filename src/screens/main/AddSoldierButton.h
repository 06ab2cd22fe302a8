#pragma once
// One more soldier for gems, before the run (kept for the coming run) or during it. In keep-soldier mode the
// price grows with every soldier bought and kept.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Text;

class AddSoldierButton : public Component {
public:
    Ref<Text> priceText;

    void Init();
    void OnAddPlayerButtonClicked();
    void OnAddSolider();
    int32_t Price() const { return _price; }

    // 1 without keep-soldier mode; else the soldiers kept + 1 + those already bought for the coming run.
    static int32_t PriceFor(bool keepSoldier, int32_t amountSoldierPlus, int32_t pending);

private:
    int32_t _price = 1;
};

}  // namespace lf
