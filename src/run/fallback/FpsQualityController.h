#pragma once
// The frame-rate fallback: while a run is being played it watches the frame time, and when the game has
// stayed below 40 frames a second for 1.5 s on end it switches enemy outlines off for good. The decision is
// stored, so a slow device starts every later run of the application without outlines and without watcher.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class FpsQualityController : public Component {
public:
    static constexpr const char* OutlineDisabledKey = "Graphics.EnemyOutlineDisabled";  // int, 1 = outlines off
    static constexpr float MinimumFps = 40;
    static constexpr float LowFpsDuration = 1.5f;  // seconds of slow frames on end

    // Once per world, before the first scene: the first reads the stored decision, the second creates the
    // watcher unless the fallback tripped before. Start-up calls both, in this order.
    static void ResetStatics();
    static void Initialize();

    // At every level or endless build. `game` is the match controller; the watcher reads its `isPlaying`
    // while it lives.
    template <typename Game>
    static void BeginLevel(Game& game) {
        BeginLevel(Ref<Component>(game), [](const Component& c) { return static_cast<const Game&>(c).isPlaying; });
    }

    // The fallback has tripped, in this or an earlier run of the application.
    static bool OutlineDisabled();
    // What the enemies of the current level use.
    static bool UseNoOutlineThisLevel();

    void ResetMeasurement();
    float LowFpsTime() const { return _lowFpsTime; }

private:
    using PlayingProbe = bool (*)(const Component& game);
    static void BeginLevel(Ref<Component> game, PlayingProbe isPlaying);

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    bool IsPlaying() const;
    void Trip();

    int32_t _measuredLevelVersion = 0;
    float _lowFpsTime = 0;
    bool _wasPlaying = false;
    bool _inBackground = false;
    bool _focused = true;
};

}  // namespace lf
