#pragma once
// Loads one scene by key in the background, tells its caller through four callbacks how far it has got, and
// activates the scene when asked. One loader serves one load; it keeps itself alive until the scene is
// presented, so a caller may drop it once the callbacks are set.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Task.h"

namespace lf {

class Scene;

class SceneLoader : public std::enable_shared_from_this<SceneLoader> {
public:
    using Callback = std::function<void(SceneLoader& loader)>;
    using ProgressCallback = std::function<void(SceneLoader& loader, float progress)>;

    // Waits the previous scene is given after the load began before it counts as left behind.
    static constexpr Seconds HideDelay{0.2};     // game time
    static constexpr Seconds PresentDelay{0.2};  // unscaled time after activation

    // Starts loading the scene of `sceneId` at once; set the callbacks right after. The load itself fails (the
    // loaded callback never runs, ActiveScene throws) when no scene is registered under the key or its
    // builder throws.
    static std::shared_ptr<SceneLoader> Start(std::string sceneId);

    // The scene has been active for a moment.
    Callback onScenePresented;
    // The scene is loaded and held, not yet active.
    Callback onSceneLoaded;
    // The moment to tear down what belongs to the scene being left.
    Callback onLastSceneHidden;
    // Load progress from 0 to 1, every frame while the load goes on.
    ProgressCallback onSceneLoading;

    const std::string& SceneId() const { return _sceneId; }
    // The load has completed and the loaded callback has run; false again once the scene is presented.
    bool IsSceneLoaded() const { return _isSceneLoaded; }

    // Waits for the load, activates the scene (the previous active one goes), waits PresentDelay, tells
    // onScenePresented and clears the callbacks: the loader is spent. A failed activation leaves them set.
    Task<> ActiveScene();

private:
    struct Load;

    explicit SceneLoader(std::string sceneId) : _sceneId(std::move(sceneId)) {}

    static Task<> RunLoad(std::shared_ptr<SceneLoader> self, std::shared_ptr<Load> load);
    static Task<> Activate(std::shared_ptr<SceneLoader> self);

    std::string _sceneId;
    Scene* _scene = nullptr;
    std::exception_ptr _failure;
    bool _isSceneLoaded = false;
};

}  // namespace lf
