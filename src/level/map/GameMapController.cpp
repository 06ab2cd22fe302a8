/*
 * Applies one background index to the scene in a fixed sequence: the matching map object is
 * switched on, weather is drawn, and then fog, camera colour and sun are copied from the config
 * entry. The fog lives in the shared RenderEnvironment, so it keeps its values until another entry
 * overwrites them. The height of the track root is set separately by level layout and does not
 * depend on the background.
 */
#include "level/map/GameMapController.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/scene/ParticleSystem.h"
#include "level/map/BgConfig.h"

namespace lf {
namespace {

// Count is the exclusive upper bound of the draw, so a new outcome must go before it.
enum class WeatherDraw { None, First, Second, Count };

std::string ColorText(Color color) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

// The negative test has to come before the cast, since -1 as size_t would become a huge index.
ParticleSystem* EffectAt(const std::vector<Ref<ParticleSystem>>& effects, int index) {
    if (index < 0 || size_t(index) >= effects.size()) return nullptr;
    return effects[size_t(index)].Get();
}

}  // namespace

void GameMapController::SetMap(int index) {
    // An index that matches no position leaves all the maps switched off.
    for (size_t i = 0; i < maps.size(); ++i)
        if (SceneObject* map = maps[i].Get()) map->SetActive(static_cast<int>(i) == index);
    SetRandomWeather(index);
    // The renderer has a single quality level, which is the highest, so there is no level to raise here.
    const FogSettings& fog = RenderEnvironment::Current().fog;
    Log::Error("[FOG] enabled={}, mode=Linear, color={}, density=0, start={}, end={}", fog.enabled,
               ColorText(fog.color), fog.start, fog.end);
    ApplyBackground(index);
}

void GameMapController::ApplyBackground(int index) {
    const BgData* data = bgConfig ? bgConfig->Find(index) : nullptr;
    // Without an entry the previous fog, sky and sun stay as they are.
    if (!data) return;
    FogSettings& fog = RenderEnvironment::Current().fog;
    fog.color = data->fogColor;
    fog.start = data->startFog;
    fog.end = data->endFog;
    if (Camera* camera = Camera::Main()) camera->backgroundColor = data->cameraColor;
    if (Light* light = mainLight.Get()) {
        light->color = data->lightColor;
        light->intensity = data->lightIntensity;
    }
}

void GameMapController::SetLevelType(LevelType levelType) {
    // The child is looked up only while the reference is empty.
    if (!world) world = Ref<Transform>(Tf().Find("World"));
    Transform* root = world.Get();
    if (!root) return;
    Vec3 position = root->LocalPosition();
    // The height is assigned, not added, so repeated calls do not stack, and x and z are kept.
    position.y = levelType == LevelType::ThreeLane ? kThreeLaneHeight : 0;
    root->SetLocalPosition(position);
}

void GameMapController::SetRandomWeather(int mapIndex) {
    // Both lists are cleared first, because the running weather may belong to another background.
    StopWeather(weathers);
    StopWeather(secondaryWeathers);
    const auto draw = static_cast<WeatherDraw>(Random::World().Range(0, static_cast<int32_t>(WeatherDraw::Count)));
    ParticleSystem* chosen = nullptr;
    if (draw == WeatherDraw::First) chosen = EffectAt(weathers, mapIndex);
    if (draw == WeatherDraw::Second) chosen = EffectAt(secondaryWeathers, mapIndex);
    // Drawing First for a background with no effect at that position also ends here, with no
    // weather.
    if (!chosen) return;
    // StopWeather left the owner inactive, so it is switched on before playing.
    chosen->Owner().SetActive(true);
    chosen->Play(true);
}

void GameMapController::StopWeather(const std::vector<Ref<ParticleSystem>>& effects) {
    for (const Ref<ParticleSystem>& effect : effects) {
        ParticleSystem* particles = effect.Get();
        if (!particles) continue;
        particles->Stop(true, true);
        particles->Owner().SetActive(false);
    }
}

}  // namespace lf
