/*
 * Runs a scene load as two coroutines that share one Load: one builds the scene, the other reports
 * to the caller's callbacks. ActiveScene starts a third, which waits for the loaded flag or a
 * stored failure and then activates the scene.
 */
#include "shell/scenes/SceneLoader.h"

#include "engine/core/CompletionSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace lf {

// The asset system's side of a load: the scene is built, inactive, on the frame after the request (never in
// the caller's own call), and held until it is activated.
struct SceneLoader::Load {
    float progress = 0;
    CompletionSource<Scene*> done;

    // Whatever the scene's builder throws is passed on through `done`, so the waiting side learns
    // of a failure the same way as of a result.
    static Task<> Run(std::string key, std::shared_ptr<Load> load) {
        co_await NextFrame();
        try {
            Scene& scene = Engine::Current().LoadScene(key);
            load->progress = 1;
            load->done.TrySetResult(&scene);
        } catch (...) {
            load->done.TrySetException(std::current_exception());
        }
    }
};

std::shared_ptr<SceneLoader> SceneLoader::Start(std::string sceneId) {
    std::shared_ptr<SceneLoader> loader(new SceneLoader(std::move(sceneId)));
    auto load = std::make_shared<Load>();
    Load::Run(loader->_sceneId, load).Forget();
    RunLoad(loader, load).Forget();
    return loader;
}

// The loaded callback comes after the hidden one even for a quick load, since the delay runs
// first. A load that ends within those 0.2 s reports no progress.
Task<> SceneLoader::RunLoad(std::shared_ptr<SceneLoader> self, std::shared_ptr<Load> load) {
    self->_isSceneLoaded = false;
    co_await Delay(HideDelay, Clock::Scaled);
    if (self->onLastSceneHidden) self->onLastSceneHidden(*self);
    while (!load->done.IsDone()) {
        if (self->onSceneLoading) self->onSceneLoading(*self, load->progress);
        co_await NextFrame();
    }
    try {
        self->_scene = co_await load->done;
    } catch (const std::exception& error) {
        Log::Error("SceneLoader: cannot load {}: {}", self->_sceneId, error.what());
        // Start forgets this task, so the error is kept here for Activate to rethrow to whoever
        // awaits it.
        self->_failure = std::current_exception();
        co_return;
    }
    if (self->onSceneLoaded) self->onSceneLoaded(*self);
    // Set after the callback, so an activation requested inside onSceneLoaded goes on only once
    // that callback has returned.
    self->_isSceneLoaded = true;
}

Task<> SceneLoader::ActiveScene() { return Activate(shared_from_this()); }

Task<> SceneLoader::Activate(std::shared_ptr<SceneLoader> self) {
    while (!self->_isSceneLoaded) {
        if (self->_failure) std::rethrow_exception(self->_failure);
        co_await NextFrame();
    }
    Engine::Current().ActivateScene(*self->_scene);
    co_await Delay(PresentDelay, Clock::Unscaled);
    if (self->onScenePresented) self->onScenePresented(*self);
    self->onScenePresented = nullptr;
    self->onSceneLoaded = nullptr;
    self->onLastSceneHidden = nullptr;
    self->onSceneLoading = nullptr;
    self->_isSceneLoaded = false;
    self->_scene = nullptr;
}

}  // namespace lf
