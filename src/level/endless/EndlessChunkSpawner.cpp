/*
 * Spawns chunk templates on a timer that runs on unscaled time, so its own time-scale ramp does
 * not shorten the waits. Start sets the time origin and fills the track up to near the spawn
 * point. Update then derives both the time scale and the next interval from the seconds elapsed
 * since that origin, including those spent while the run was not running.
 */
#include "level/endless/EndlessChunkSpawner.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "run/player/PlayerManager.h"
#include "run/squad/CrowdManager.h"
#include "run/state/GameRunManager.h"

namespace lf {
namespace {

constexpr float kMinInterval = 0.1f;     // seconds
constexpr double kTimeScaleStep = 0.25;  // seconds of unscaled time between time-scale updates

}  // namespace

void EndlessChunkSpawner::Awake() { SetEnabled(false); }

void EndlessChunkSpawner::Start() {
    if (const PlayerManager* player = PlayerManager::Current(); !crowd && player) crowd = player->crowdManager;
    _gameRunManager = Ref<GameRunManager>(GameRunManager::Instance());
    _startTime = Time::UnscaledTime();
    _nextSpawnTime = _startTime + std::max(baseSpawnInterval, kMinInterval);
    Prewarm();
}

void EndlessChunkSpawner::Prewarm() {
    const Transform& point = spawnPoint ? *spawnPoint : Tf();
    // The step is at least 1, so a zero or negative spacing cannot loop forever. With the spawn
    // point at z 100 the defaults place chunks at 0, 20, 40, 60 and 80.
    for (float z = prewarmStartZ; z < point.Position().z - prewarmMarginBeforeSpawn;
         z += std::max(prewarmSpacing, 1.0f)) {
        std::string key = PickRandom(easyChunks);
        if (key.empty()) key = PickRandom(mediumChunks);
        if (!key.empty()) SpawnAt(key, z);
    }
}

// Draws with replacement, so a list with many empty keys can give nothing even though it holds a
// usable one.
std::string EndlessChunkSpawner::PickRandom(const std::vector<std::string>& chunks) {
    for (size_t tries = 0; tries < chunks.size(); ++tries) {
        const std::string& key =
            chunks[static_cast<size_t>(Random::World().Range(0, static_cast<int32_t>(chunks.size())))];
        if (!key.empty()) return key;
    }
    return {};
}

void EndlessChunkSpawner::SpawnAt(const std::string& key, float z) {
    const Transform& point = spawnPoint ? *spawnPoint : Tf();
    SceneObject& chunk = Templates::Instantiate(key);
    chunk.Tf().SetPosition({point.Position().x, point.Position().y, z});
}

// With the defaults, 60 seconds is half the ramp: 1 + 0.5 * 0.35 = 1.175. After the ramp, `extra`
// grows by the per-minute rate.
float EndlessChunkSpawner::RampTimeScale(float elapsed) const {
    const float ramp = timeScaleRampDuration > 0 ? std::clamp(elapsed / timeScaleRampDuration, 0.0f, 1.0f) : 1.0f;
    float extra = 0;
    if (elapsed > timeScaleRampDuration && postRampTimeScalePerMinute > 0)
        extra = (elapsed - timeScaleRampDuration) / 60 * postRampTimeScalePerMinute;
    // The ceiling is the larger of the two limits, so a low absolute limit cannot cut the ramp
    // short.
    return std::min(minTimeScale + ramp * (maxTimeScale - minTimeScale) + extra,
                    std::max(maxTimeScale, absoluteMaxTimeScale));
}

// With the defaults the wait falls from 8 seconds to 6 after one minute and to 4 after two.
float EndlessChunkSpawner::NextSpawnInterval(float elapsed) const {
    const float ramp = spawnRampDuration > 0 ? std::clamp(elapsed / spawnRampDuration, 0.0f, 1.0f) : 1.0f;
    return std::max(baseSpawnInterval + ramp * (minSpawnInterval - baseSpawnInterval), kMinInterval);
}

void EndlessChunkSpawner::Update() {
    if (respectGameRunState && (!_gameRunManager || !_gameRunManager->IsRunning())) return;
    const double now = Time::UnscaledTime();
    const auto elapsed = static_cast<float>(now - _startTime);
    if (useTimeScaleRamp && now >= _nextTimeScaleUpdate) {
        Time::SetTimeScale(RampTimeScale(elapsed));
        _nextTimeScaleUpdate = now + kTimeScaleStep;
    }
    if (now < _nextSpawnTime) return;
    // Counted from now rather than from the missed due time, so a long pause is followed by one
    // spawn, not a burst.
    _nextSpawnTime = now + NextSpawnInterval(elapsed);
    const std::string key = ChooseChunk();
    const Transform& point = spawnPoint ? *spawnPoint : Tf();
    if (!key.empty()) SpawnAt(key, point.Position().z);
}

}  // namespace lf
