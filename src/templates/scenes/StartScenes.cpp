// The scenes of the start: the first scene, the loading scene and the game scene.
#include "engine/data/Assets.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/pools/PoolConfigData.h"
#include "foundation/pools/PoolManager.h"
#include "shell/startup/GameLoader.h"
#include "shell/startup/InitLoader.h"

namespace lf {

void BuildShowcaseWorld();

namespace {

void BuildInitScene(Scene&) { SceneObject::Create("InitLoader").Add<InitLoader>(); }

void BuildLoadingScene(Scene&) {
    // The loading screen first, so that it has registered itself before the loader asks for it.
    Templates::Instantiate("TransitionGameplay");
    // The pools outlive the scenes: the manager keeps its object across loads when it starts.
    SceneObject::Create("PoolManager").Add<PoolManager>().config = Assets::Load<PoolConfigData>("PoolConfigData");
    SceneObject::Create("GameLoader").Add<GameLoader>();
}

void BuildGameScene(Scene&) {
    // TODO: the game scene proper (match control, the player's side, lanes, camera) arrives with run control;
    // until then it shows the engine's showcase world.
    BuildShowcaseWorld();
}

}  // namespace

void RegisterStartScenes() {
    Engine::RegisterScene("InitScene", BuildInitScene);
    Engine::RegisterScene(InitLoader::LoadingSceneKey, BuildLoadingScene);
    Engine::RegisterScene(GameLoader::GameSceneKey, BuildGameScene);
}

}  // namespace lf
