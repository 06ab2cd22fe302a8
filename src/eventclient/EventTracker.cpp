/*
 * Forwards focus, pause, quit and enable changes to the client as one suspended flag, and ticks
 * the client each frame. Every such change ends in ApplyState, which works the flag out afresh
 * from all the stored states, so the order of engine callbacks does not matter. Once the client
 * reports itself disposed, `_stopped` ends both paths.
 */
#include "eventclient/EventTracker.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "eventclient/EventErrors.h"

namespace lf {

EventTracker& EventTracker::Create(const EventOptions& options, EventClientSetup setup) {
    auto client = std::make_unique<EventClient>(options, std::move(setup));
    SceneObject& object = SceneObject::Create("Rodeviva Rivura");
    object.KeepAcrossLoads();
    EventTracker& tracker = object.Add<EventTracker>();
    tracker._client = std::move(client);
    tracker._focused = tracker.readFocus ? tracker.readFocus() : true;
    tracker.ApplyState();
    return tracker;
}

// The thread check comes first, so that a call from the wrong thread throws before the focus state
// is touched.
void EventTracker::Flush() {
    _client->CheckUsable(true);
    RefreshFocus();
    _client->Flush();
}

void EventTracker::RefreshFocus() {
    if (!readFocus) return;
    bool focused = readFocus();
    if (focused == _focused) return;
    _focused = focused;
    ApplyState();
}

void EventTracker::ApplyState() {
    // Covers calls that arrive before Create has handed over the client.
    if (_stopped || !_client) return;
    try {
        _client->SetSuspended(_paused || !_focused || !IsActiveAndEnabled() || _quitting);
    } catch (const ObjectDisposedError&) {
        _stopped = true;
    } catch (const std::exception& e) {
        Log::Warning("EventTracker: {}", e.what());
    }
}

void EventTracker::Update() {
    if (_stopped) return;
    RefreshFocus();
    if (!_client) return;
    try {
        // Errors other than disposal pass on to the engine.
        _client->Tick();
    } catch (const ObjectDisposedError&) {
        _stopped = true;
    }
}

void EventTracker::OnApplicationFocus(bool focused) {
    _focused = focused;
    ApplyState();
}

void EventTracker::OnApplicationPause(bool paused) {
    _paused = paused;
    ApplyState();
}

void EventTracker::OnApplicationQuit() {
    _quitting = true;
    ApplyState();
}

void EventTracker::OnDestroy() {
    if (!_client) return;
    try {
        _client->Dispose();
    } catch (const std::exception& e) {
        Log::Warning("EventTracker: {}", e.what());
    }
}

}  // namespace lf
