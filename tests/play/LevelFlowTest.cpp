#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "play/PlayWorld.h"
#include "run/flow/MainController.h"

namespace lf {
namespace {

class LevelStarts : public Component {
public:
    int count = 0;
    void Awake() override { EventManager::SubscribeTo<GameStartEvent>(this, &LevelStarts::OnStart); }
    void OnStart(GameStartEvent&) { ++count; }
};

using LevelFlow = test::PlayWorld;

TEST_F(LevelFlow, TwoStartsInOneFrameSetUpTheLevelOnce) {
    Step(kEnterGame);
    auto& starts = SceneObject::Create("LevelStarts").Add<LevelStarts>();
    MainController& flow = MainController::Instance();
    const int32_t builds = flow.BuildCount();
    flow.StartLevel(true).Forget();
    flow.StartLevel(true).Forget();
    Step(3);
    EXPECT_EQ(flow.BuildCount(), builds + 2);  // both pass the guard: the loading screen was already up
    EXPECT_EQ(starts.count, 1);
    const Json state = State();
    EXPECT_FALSE(state.At("loading").AsBool());
    EXPECT_EQ(state.At("soldiers").AsInt64(), 5);
    EXPECT_EQ(state.At("failures").AsInt64(), 0);
}

TEST_F(LevelFlow, ASpawnWithinATenthOfASecondOfTheLastBuildsNothing) {
    Step(kEnterGame);
    MainController& flow = MainController::Instance();
    const int32_t builds = flow.BuildCount();
    flow.SpawnLevel(1, false).Forget();
    flow.SpawnLevel(1, false).Forget();
    Step(0.05);
    flow.SpawnLevel(1, false).Forget();
    EXPECT_EQ(flow.BuildCount(), builds + 1);
    Step(0.06);  // a tenth of a second after the accepted one
    flow.SpawnLevel(1, false).Forget();
    EXPECT_EQ(flow.BuildCount(), builds + 2);
    Step(2);
    EXPECT_EQ(Failures(), 0);
}

}  // namespace
}  // namespace lf
