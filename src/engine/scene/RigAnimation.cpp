/*
 * Plays clips on numbered tracks and reports what they passed. Advance binds the clips if they
 * changed, steps each track's clock, writes the sampled values track by track, and only then
 * signals listeners. Step moves a track along its queue, while Passes collects events and
 * completions in _pending. Entries refer to clips by index into _clips, and _bindings runs
 * parallel to it, so clips are replaced in place and not removed.
 */
#include "engine/scene/RigAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/MotionSystem.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

constexpr int kMaxTracks = 16;
constexpr int kMaxPassesPerStep = 4;  // completions told per step of a very short looping animation

}  // namespace

void RigAnimation::OnEnable() { MotionSystem::Current().Rigs().Add(*this, _motionSlot); }
void RigAnimation::OnDisable() { MotionSystem::Current().Rigs().Remove(_motionSlot); }

void RigAnimation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    const int existing = FindClip(clip->Name());
    if (existing >= 0) {
        // Keeps the index, so entries already on a track carry on with the new clip at their
        // current time.
        _clips[existing] = std::move(clip);
    } else {
        _clips.push_back(std::move(clip));
    }
    _needsBind = true;
}

int RigAnimation::FindClip(std::string_view name) const {
    for (size_t i = 0; i < _clips.size(); ++i)
        if (_clips[i]->Name() == name) return static_cast<int>(i);
    return -1;
}

// Out-of-range numbers are clamped: track 20 becomes 15, and a negative one 0. The reference lasts
// only until _tracks next grows or is cleared.
RigAnimation::Track& RigAnimation::TrackAt(int track) {
    track = std::clamp(track, 0, kMaxTracks - 1);
    if (static_cast<int>(_tracks.size()) <= track) _tracks.resize(track + 1);
    return _tracks[track];
}

uint32_t RigAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    const int clip = FindClip(name);
    if (clip < 0) return 0;
    Track& runtime = TrackAt(track);
    runtime.queue.clear();
    // Nothing is written or signalled here; the first pose comes with the next Advance. The
    // replaced entry gets no completion.
    runtime.current = Entry{_nextId++, clip, loop, 0, 0, true, false};
    return runtime.current.id;
}

uint32_t RigAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const int clip = FindClip(name);
    if (clip < 0) return 0;
    Track& runtime = TrackAt(track);
    Entry entry{_nextId++, clip, loop, std::max(0.0f, delay), 0, true, false};
    if (runtime.current.clip < 0 && runtime.queue.empty()) {
        // An idle track has no entry to wait for, so the delay becomes negative time: with a delay
        // of 0.5 the entry starts at -0.5 and poses nothing until it reaches 0.
        entry.time = -entry.delay;
        runtime.current = entry;
    } else {
        runtime.queue.push_back(entry);
    }
    return entry.id;
}

void RigAnimation::ClearTracks() { _tracks.clear(); }

void RigAnimation::Reinitialize() {
    ClearTracks();
    // Before the first Bind no targets have been recorded, so there is nothing to restore.
    if (_bound) _targets.RestoreRest();
}

// An entry still waiting out its delay is named too.
std::string_view RigAnimation::CurrentAnimation(int track) const {
    if (track < 0 || track >= static_cast<int>(_tracks.size()) || _tracks[track].current.clip < 0) return {};
    return _clips[_tracks[track].current.clip]->Name();
}

bool RigAnimation::IsComplete(int track) const {
    return track >= 0 && track < static_cast<int>(_tracks.size()) && _tracks[track].current.completed;
}

void RigAnimation::Bind() {
    _needsBind = false;
    if (!_bound) {
        // Done once only: a later reset would take animated values for the rest ones.
        _targets.Reset(Tf());
        _bound = true;
    }
    // Clips that write a place already bound share its slot, and its rest value stays the first one seen.
    _bindings.clear();
    for (const auto& clip : _clips) _bindings.push_back(_targets.Bind(*clip));
}

// Works in clip lengths, so 1.5 is halfway through the second pass. An event counts when its mark
// lies after `from` and up to `to`; a newly entered clip includes `from` itself, or events at 0
// would be lost.
void RigAnimation::Passes(int index, const Entry& entry, double before, double now) {
    const AnimationClip& clip = *_clips[entry.clip];
    const double length = clip.Length();
    const double from = length > 0 ? std::max(0.0, before) / length : 0;
    const double to = length > 0 ? now / length : 1;
    for (const AnimationEvent& event : clip.Events()) {
        const double mark = event.normalizedTime;
        bool passed = to >= mark && (entry.entered ? from <= mark : from < mark);
        // Catches marks crossed again after a wrap. From 0.95 to 1.15 with a mark at 0.1, the
        // floors go from 0 to 1. A step reports each event at most once, however many passes it
        // covers.
        if (!passed && entry.loop && to >= mark) passed = std::floor(to - mark) > std::floor(from - mark);
        if (passed) _pending.push_back({index, _clips[entry.clip], &event});
    }
    if (entry.loop && length > 0) {
        const int passes =
            std::min(static_cast<int>(std::floor(to)) - static_cast<int>(std::floor(from)), kMaxPassesPerStep);
        for (int i = 0; i < passes; ++i) _pending.push_back({index, _clips[entry.clip], nullptr});
    } else if (!entry.completed && to >= 1) {
        _pending.push_back({index, _clips[entry.clip], nullptr});
    }
}

// Time left when an entry gives way is handed to the next, so a chain does not drift with the
// frame rate. With length 1, delay 0.5 and time 1.6, the next entry starts at 0.1.
void RigAnimation::Step(int index, Track& track, double delta) {
    Entry& entry = track.current;
    if (entry.clip < 0) return;
    double before = entry.time;
    entry.time += delta;
    while (true) {
        if (entry.time >= 0) {
            Passes(index, entry, before, entry.time);
            entry.entered = false;
            if (!entry.loop && entry.time >= _clips[entry.clip]->Length()) entry.completed = true;
        }
        if (track.queue.empty()) return;
        // A looping entry also gives way after its first pass once something is queued.
        const double startAt = _clips[entry.clip]->Length() + track.queue.front().delay;
        if (entry.time < startAt) return;
        const double leftover = entry.time - startAt;
        // `entry` refers to track.current, so this copies the queued entry into the track and must
        // come before the erase.
        entry = track.queue.front();
        track.queue.erase(track.queue.begin());
        before = 0;
        entry.time = leftover;
    }
}

void RigAnimation::Advance(float deltaTime) {
    if (_needsBind) Bind();
    _pending.clear();
    const double delta = static_cast<double>(deltaTime) * _timeScale;
    for (size_t i = 0; i < _tracks.size(); ++i) Step(static_cast<int>(i), _tracks[i], delta);
    // Ascending order makes the higher track's write the last one where tracks share a target.
    for (const Track& track : _tracks) {
        const Entry& entry = track.current;
        if (entry.clip < 0 || entry.time < 0) continue;
        const AnimationClip& clip = *_clips[entry.clip];
        const double length = clip.Length();
        // At 5 seconds into a clip of 2, a looping entry samples 1 and a non-looping one holds its
        // end at 2.
        const double time =
            length <= 0 ? 0 : (entry.loop ? std::fmod(entry.time, length) : std::min(entry.time, length));
        _targets.BeginPass();
        _targets.Sample(clip, _bindings[entry.clip], static_cast<float>(time), 1);
        _targets.Apply(1);
    }
    // Told after the values are written, so that listeners may start other animations.
    for (size_t i = 0; i < _pending.size(); ++i) {
        // A copy, since a listener that calls Advance changes _pending; it also keeps the clip
        // alive while its event is in use.
        const Pending pending = _pending[i];
        if (pending.event) {
            onEvent(pending.track, *pending.event);
        } else {
            onComplete(pending.track, pending.clip->Name());
        }
    }
    _pending.clear();
}

}  // namespace lf
