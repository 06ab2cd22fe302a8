#include "shell/startup/InitLoader.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"

namespace lf {

void InitLoader::Awake() {
    if (Host::HasCurrent()) Host::Current().ReportFullyDrawn();
}

void InitLoader::Start() {
    Log::Info("Init Game");
    LoadLoadingScene().Forget();
}

Task<> InitLoader::LoadLoadingScene() {
    // The scene is loaded without activating it, then activated; this scene goes with the activation.
    co_await NextFrame();
    Engine& engine = Engine::Current();
    Scene& scene = engine.LoadScene(LoadingSceneKey);
    co_await NextFrame();
    engine.ActivateScene(scene);
}

}  // namespace lf
