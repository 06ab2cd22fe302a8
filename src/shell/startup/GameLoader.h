#pragma once
// The component of the loading scene: sets up the display, shows the loading screen, runs the bootstrap and
// enters the game scene.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace lf {

class BootstrapHandler;

class GameLoader : public Component {
public:
    static constexpr const char* GameSceneKey = "GameScene";

    void Start() override;
    void LoadMenuScene();
    // An app-open ad once the player is far enough and sees ads: waits up to the policy's wait time (game
    // time) for one to be ready. Started once the services are up; the start-up goes on without it.
    Task<> ShowOpenAd();

    // The display size the loader asks for on a screen of `width` x `height` pixels.
    static glm::ivec2 ResolutionFor(int width, int height);
    // The target frame rate for a display of `refreshRate` frames a second.
    static int TargetFrameRateFor(double refreshRate);

private:
    void SetUpLogging();
    void SetUpDisplay();
    Task<> Load();
};

}  // namespace lf
