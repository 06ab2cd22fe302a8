#pragma once
// An earlier endless generator that placed whole chunk templates by time rather than by distance, with a
// time-scale ramp. It switches itself off as soon as it is created and the game never switches it on: the
// distance-based EndlessModeSpawner builds the endless track.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class CrowdManager;
class GameRunManager;

enum class ChunkTier { None = 0, Easy = 1, Medium = 2, Hard = 3, Boss = 4 };

class EndlessChunkSpawner : public Component {
public:
    Ref<Transform> spawnPoint;  // its own transform when not set
    bool respectGameRunState = true;
    std::vector<std::string> easyChunks, mediumChunks, hardChunks, bossChunks;  // chunk template keys
    float baseSpawnInterval = 8;                                                // seconds
    float minSpawnInterval = 4;
    float spawnRampDuration = 120;
    float lowDpsThreshold = 50;
    float highDpsThreshold = 200;
    bool useTimeScaleRamp = false;
    float minTimeScale = 1;
    float maxTimeScale = 1.35f;
    float timeScaleRampDuration = 120;  // seconds
    float postRampTimeScalePerMinute = 0;
    float absoluteMaxTimeScale = 2;
    float prewarmStartZ = 0;
    float prewarmMarginBeforeSpawn = 10;
    float prewarmSpacing = 20;
    float endlessHpFactor = 9;
    Ref<CrowdManager> crowd;
    float bossHpMultiplier = 1;
    float gateMaxLossArmyMultiplier = 1;
    float gateExtraLoss = 4;
    float postRampGrowthPerMinute = 0.08f;
    float postRampMaxMultiplier = 3;

    // The time scale of the ramp `elapsed` seconds after the start.
    float RampTimeScale(float elapsed) const;
    // The wait before the spawn that follows one `elapsed` seconds after the start.
    float NextSpawnInterval(float elapsed) const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Prewarm();
    // A random template of the list, trying as many random entries as it holds; empty when none is found.
    static std::string PickRandom(const std::vector<std::string>& chunks);
    // The template of the next timed spawn: none, so a timed spawn places nothing.
    std::string ChooseChunk() const { return {}; }
    void SpawnAt(const std::string& key, float z);

    Ref<GameRunManager> _gameRunManager;
    double _startTime = 0;
    double _nextSpawnTime = 0;
    double _nextTimeScaleUpdate = 0;
};

}  // namespace lf
