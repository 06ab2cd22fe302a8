#pragma once
// Named animations of a drawn 2D figure or widget (a crate that drops and opens, a soldier that talks, a
// button that wiggles), each a clip over the object's child transforms, activity, alpha and colours, made in
// code. Tracks play them: an entry plays now or is queued after the one before it, once or looping, and the
// component tells its listeners when an entry completes a pass and when a clip event passes. Higher tracks
// are laid over lower ones.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/scene/AnimationTargets.h"
#include "engine/scene/Component.h"

namespace lf {

class RigAnimation : public Component {
public:
    // After every pass of an entry: the track and the animation's name.
    Signal<int, const std::string&> onComplete;
    // When a clip event passes: the track and the event.
    Signal<int, const AnimationEvent&> onEvent;

    // Adds or replaces the animation named as the clip.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void AddClip(AnimationClip clip) { AddClip(std::make_shared<const AnimationClip>(std::move(clip))); }
    bool HasAnimation(std::string_view name) const { return FindClip(name) >= 0; }

    // Plays `name` on `track` from its start now, dropping what the track played and had queued. Returns an
    // id of the entry (0 for an unknown name, which leaves the track as it was).
    uint32_t SetAnimation(int track, std::string_view name, bool loop);
    // Queues `name` to start `delay` seconds after the last entry of the track completes its first pass (on an
    // empty track, `delay` seconds from now).
    uint32_t AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTracks();
    // Clears the tracks and puts every animated object back as it was before the first animation played.
    void Reinitialize();

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    Clock UpdateClock() const { return _clock; }
    void SetUpdateClock(Clock clock) { _clock = clock; }

    // The animation a track plays now, empty when none.
    std::string_view CurrentAnimation(int track) const;
    // The entry has played all of a non-looping animation.
    bool IsComplete(int track) const;

    // Advances by `deltaTime` seconds (times the time scale) and writes the animations' values.
    void Advance(float deltaTime);

private:
    friend class MotionSystem;

    struct Entry {
        uint32_t id = 0;
        int clip = -1;
        bool loop = false;
        float delay = 0;
        double time = 0;  // seconds into the animation; negative while an entry waits to start
        bool entered = true;
        bool completed = false;
    };
    struct Track {
        Entry current;
        std::vector<Entry> queue;
    };
    struct Pending {
        int track;
        std::shared_ptr<const AnimationClip> clip;  // kept: a listener may replace the clips
        const AnimationEvent* event;                // none: a completion
    };

    void OnEnable() override;
    void OnDisable() override;

    int FindClip(std::string_view name) const;
    Track& TrackAt(int track);
    void Bind();
    void Step(int index, Track& track, double delta);
    void Passes(int index, const Entry& entry, double before, double now);

    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    std::vector<AnimationTargets::ClipBinding> _bindings;
    AnimationTargets _targets;
    std::vector<Track> _tracks;
    std::vector<Pending> _pending;
    uint32_t _nextId = 1;
    float _timeScale = 1;
    Clock _clock = Clock::Scaled;
    bool _needsBind = true;
    bool _bound = false;
    int32_t _motionSlot = -1;
};

}  // namespace lf
