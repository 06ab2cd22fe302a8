// The scenes of the start: the first scene, the loading scene and the game scene.
#include "engine/data/Assets.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/pools/PoolConfigData.h"
#include "foundation/pools/PoolManager.h"
#include "meta/tutorials/TutorialManager.h"
#include "run/flow/MainController.h"
#include "shell/startup/GameLoader.h"
#include "shell/startup/InitLoader.h"

namespace lf {

void BuildGameScene(Scene& scene);

namespace {

void BuildInitScene(Scene&) { SceneObject::Create("InitLoader").Add<InitLoader>(); }

void BuildLoadingScene(Scene&) {
    // The loading screen first, so that it has registered itself before the loader asks for it.
    Templates::Instantiate("TransitionGameplay");
    // The mode and level flow outlives the game scene, which it reloads on the way home.
    SceneObject::Create("MainController").Add<MainController>();
    // The pools outlive the scenes: the manager keeps its object across loads when it starts.
    SceneObject::Create("PoolManager").Add<PoolManager>().config = Assets::Load<PoolConfigData>("PoolConfigData");
    SceneObject::Create("GameLoader").Add<GameLoader>();
    // The lessons of the first runs, for the application's lifetime.
    SceneObject::Create("TutorialManager").Add<TutorialManager>();
}

}  // namespace

void RegisterStartScenes() {
    Engine::RegisterScene("InitScene", BuildInitScene);
    Engine::RegisterScene(InitLoader::LoadingSceneKey, BuildLoadingScene);
    Engine::RegisterScene(GameLoader::GameSceneKey, BuildGameScene);
}

}  // namespace lf
