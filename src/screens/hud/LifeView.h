#pragma once
// The life counter of the home screen: the number of lives, the time to the next one (or "Full"), the refill
// marker that makes a tap open the more-lives pop-up, and the infinite-life mark. It hides itself while the life
// system is off.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace lf {

class Text;
struct UpdateLifeEvent;

class LifeView : public Component {
public:
    static constexpr const char* FULL_STATUS = "Full";

    Ref<Text> _timeText, _lifeCountText;
    Ref<SceneObject> _addIcon, _infHeartIcon;

    // The view's button: opens the more-lives pop-up while lives are not full.
    void OnClick();

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetTimeText(int32_t seconds);
    void SetFullText();
    void SetAddIcon();
    void SetInfState();
    void SetCount();

    void OnLifeHealed(int32_t seconds);
    void OnLifeFull();
    void OnLifeConsumed(int32_t amount);
    void OnLifeAdded(int32_t amount);
    void OnLifeInfUpdated(int32_t seconds);
    void OnUpdateLife(UpdateLifeEvent& event);
};

}  // namespace lf
