#pragma once
// The video button's mark: the ad icon, or the ticket with its count while the player holds a ticket that
// stands in for a video.
#include <vector>
#include "engine/core/Ref.h"
#include "engine/data/BigInt.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include "foundation/save/ItemTable.h"
#include "foundation/save/ResourceType.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class Text;

class RewardedTicketView : public Component {
public:
    Ref<SceneObject> adsIcon, ticketIcon, ticketCountImage;
    Ref<Text> ticketCountText;

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdated(ResourceType type, const BigInt& value);
};

// The base of a pop-up that shows a list of rewards.
class RewardPanelBase : public Panel {
public:
    virtual void SetUp(std::vector<RewardEntity> rewards) = 0;
};

}  // namespace lf
