#pragma once
// The background of the game scene: which of the ten backgrounds shows, with its fog, sky colour and sun, a
// weather drawn at random for each level, and the height of the track root for the level's layout.
#include <vector>

#include "foundation/singletons/MonoSingleton.h"
#include "level/records/LevelType.h"

namespace lf {

class Light;
class ParticleSystem;
struct BgConfig;

class GameMapController : public MonoSingleton<GameMapController> {
public:
    // The track root is lifted this high for three lanes, whose side lanes stand on raised ground.
    static constexpr float kThreeLaneHeight = 2;

    Ref<Light> mainLight;
    std::vector<Ref<SceneObject>> maps;  // position i shows the background whose BgType value is i
    std::vector<Ref<ParticleSystem>> weathers;
    std::vector<Ref<ParticleSystem>> secondaryWeathers;
    const BgConfig* bgConfig = nullptr;
    Ref<Transform> world;  // the child "World" when not set
    Ref<SceneObject> cameraTutorial;

    // Shows background `index` alone, draws its weather and applies its fog, sky and sun.
    void SetMap(int index);
    void SetLevelType(LevelType levelType);
    // Stops every weather, then plays none, the first or the second weather of that background at equal odds.
    void SetRandomWeather(int mapIndex);
    // Each effect that exists stops, loses its particles and is switched off.
    static void StopWeather(const std::vector<Ref<ParticleSystem>>& effects);

private:
    void ApplyBackground(int index);
};

}  // namespace lf
