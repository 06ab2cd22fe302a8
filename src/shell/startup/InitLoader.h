#pragma once
// The component of the first scene: reports the app as drawn and goes on to the loading scene.
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace lf {

class InitLoader : public Component {
public:
    static constexpr const char* LoadingSceneKey = "LoadingScene";

    void Awake() override;
    void Start() override;

private:
    Task<> LoadLoadingScene();
};

}  // namespace lf
