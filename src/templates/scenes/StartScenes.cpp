// The scenes of the start: the first scene, the loading scene and the game scene.
#include "engine/data/Assets.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/pools/PoolConfigData.h"
#include "foundation/pools/PoolManager.h"
#include "run/player/PlayerManager.h"
#include "run/state/GameRunManager.h"
#include "shell/startup/GameLoader.h"
#include "shell/startup/InitLoader.h"
#include "templates/run/ProjectileTemplates.h"
#include "templates/run/SoldierTemplates.h"

namespace lf {

void BuildShowcaseWorld(bool withSquad);

namespace {

// Starts a run of the real squad at once.
// TODO: match control and the level flow take this over (the main game panel's start, the level build).
class RunPreview : public Component {
    void Start() override {
        PlayerManager::Instance().InitGame(12);
        PlayerManager::Instance().StartGame();
        GameRunManager::Instance().StartGame();
    }
};

void BuildInitScene(Scene&) { SceneObject::Create("InitLoader").Add<InitLoader>(); }

void BuildLoadingScene(Scene&) {
    // The loading screen first, so that it has registered itself before the loader asks for it.
    Templates::Instantiate("TransitionGameplay");
    // The pools outlive the scenes: the manager keeps its object across loads when it starts.
    SceneObject::Create("PoolManager").Add<PoolManager>().config = Assets::Load<PoolConfigData>("PoolConfigData");
    SceneObject::Create("GameLoader").Add<GameLoader>();
}

void BuildGameScene(Scene&) {
    // TODO: the game scene proper (match control, lanes, camera rig) arrives with run control; until then the
    // real squad runs through the engine's showcase world.
    BuildShowcaseWorld(false);
    Templates::Instantiate(kProjectileExplosionsTemplate);
    BuildPlayerSide(nullptr);
    SceneObject::Create("RunPreview").Add<RunPreview>();
}

}  // namespace

void RegisterStartScenes() {
    Engine::RegisterScene("InitScene", BuildInitScene);
    Engine::RegisterScene(InitLoader::LoadingSceneKey, BuildLoadingScene);
    Engine::RegisterScene(GameLoader::GameSceneKey, BuildGameScene);
}

}  // namespace lf
