/*
 * Measures unscaled frame time during play and turns outlines off once slow frames have added up
 * without a break. The decision and the current match live in per-world statics, while the timer
 * belongs to the watcher component. BeginLevel raises a version number that the watcher compares
 * in Update, which is how a new level restarts the measurement without a reference to the watcher.
 */
#include "run/fallback/FpsQualityController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/scene/SceneObject.h"

namespace lf {
namespace {

// The fallback's state lives with the world, as the game's other static state does.
struct FallbackStatics {
    bool outlineDisabled = false;
    bool useNoOutlineThisLevel = false;
    Ref<Component> game;
    // Reads the playing flag of the match without this code knowing its type; BeginLevel fills it
    // in together with the game.
    bool (*isPlaying)(const Component&) = nullptr;
    int32_t levelVersion = 0;
};

FallbackStatics& Statics() { return Engine::Current().Static<FallbackStatics>(); }

// 1 / 40 = 0.025 s; a frame must take longer than this to count as slow.
constexpr float kSlowFrameSeconds = 1 / FpsQualityController::MinimumFps;

}  // namespace

void FpsQualityController::ResetStatics() {
    FallbackStatics& statics = Statics();
    // Without a store the outlines start enabled.
    const int32_t stored = Prefs::HasStore() ? Prefs::Store().GetInt(OutlineDisabledKey, 0) : 0;
    statics.outlineDisabled = stored == 1;
    statics.useNoOutlineThisLevel = statics.outlineDisabled;
    statics.game.Reset();
    statics.isPlaying = nullptr;
    statics.levelVersion = 0;
}

void FpsQualityController::Initialize() {
    // Relies on ResetStatics having read the stored decision already.
    if (Statics().outlineDisabled) return;
    SceneObject& object = SceneObject::Create("FpsQualityController");
    object.KeepAcrossLoads();
    object.Add<FpsQualityController>();
}

void FpsQualityController::BeginLevel(Ref<Component> game, PlayingProbe isPlaying) {
    FallbackStatics& statics = Statics();
    statics.game = std::move(game);
    statics.isPlaying = isPlaying;
    statics.useNoOutlineThisLevel = statics.outlineDisabled;
    ++statics.levelVersion;
}

bool FpsQualityController::OutlineDisabled() { return Statics().outlineDisabled; }
bool FpsQualityController::UseNoOutlineThisLevel() { return Statics().useNoOutlineThisLevel; }

void FpsQualityController::ResetMeasurement() {
    _lowFpsTime = 0;
    _wasPlaying = false;
}

void FpsQualityController::Update() {
    const int32_t version = Statics().levelVersion;
    if (version != _measuredLevelVersion) {
        _measuredLevelVersion = version;
        ResetMeasurement();
    }
    if (!IsPlaying()) {
        ResetMeasurement();
        return;
    }
    // The first playing frame may still carry the cost of what came before it.
    if (!_wasPlaying) {
        _wasPlaying = true;
        return;
    }
    const float dt = Time::UnscaledDeltaTime();
    // A single frame that is fast enough starts the count again. At a steady 30 frames a second
    // each frame adds 0.033 s, and the limit is reached after about 45 of them.
    if (dt <= kSlowFrameSeconds) {
        _lowFpsTime = 0;
        return;
    }
    _lowFpsTime += dt;
    if (_lowFpsTime >= LowFpsDuration) Trip();
}

bool FpsQualityController::IsPlaying() const {
    // Time in the background, without focus or at time scale zero says nothing about the speed of
    // play.
    if (_inBackground || !_focused || Time::TimeScale() <= 0) return false;
    const FallbackStatics& statics = Statics();
    const Component* game = statics.game.Get();
    return game && statics.isPlaying && statics.isPlaying(*game);
}

void FpsQualityController::Trip() {
    FallbackStatics& statics = Statics();
    statics.outlineDisabled = true;
    statics.useNoOutlineThisLevel = true;
    // Without a store the decision holds only for this world.
    if (Prefs::HasStore()) {
        KeyValueStore& store = Prefs::Store();
        store.SetInt(OutlineDisabledKey, 1);
        // Flushed at once, so the decision does not wait for a later save.
        store.Flush();
    }
    SetEnabled(false);
    Log::Info("FpsQualityController: frames stayed slow, enemy outlines are off from now on");
}

void FpsQualityController::OnApplicationPause(bool paused) {
    _inBackground = paused;
    ResetMeasurement();
}

void FpsQualityController::OnApplicationFocus(bool focused) {
    _focused = focused;
    ResetMeasurement();
}

}  // namespace lf
