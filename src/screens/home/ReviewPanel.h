#pragma once
// The rating prompt after a win: five stars and a rate or a refuse. It reports its result once, however it is
// closed: the stars chosen, 0 for none, -1 for a refusal.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class ObjectStateHandler;
class RateStar;

class ReviewPanel : public Panel {
public:
    static constexpr int32_t Refused = -1;

    std::function<void(int32_t)> onRated;
    std::vector<Ref<RateStar>> starBtns;
    Ref<ObjectStateHandler> objectStateHandler;
    Ref<SceneObject> handTut;

    void SetUp();
    void OnSelected(int32_t id);
    void Rate();
    void Refuse();
    void Close() override;
    // Nested panels are not post-initialised: the prompt has none.
    void PostInit() override {}

    int32_t Index() const { return index; }

private:
    void OnDestroy() override;
    void Report();

    int32_t index = 0;
    bool _reported = false;
};

}  // namespace lf
