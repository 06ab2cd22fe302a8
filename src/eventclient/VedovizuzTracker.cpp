/*
 * Keeps one EventTracker per world, which Init creates and Record reaches through Current. The
 * static state holds a reference to the tracker, its ready and completion tasks, and the endpoint
 * and key it was started with. Init uses these to tell a harmless repeat from a conflict, and to
 * decide when a finished or failed tracker may be replaced.
 */
#include "eventclient/VedovizuzTracker.h"

#include "engine/core/BuildSettings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "eventclient/EventErrors.h"

namespace lf {
namespace {

// `present` stays true when the tracker itself is gone, which lets Current tell "never
// initialized" from "disposed".
struct TrackerState {
    bool present = false;
    Ref<EventTracker> tracker;
    WorkTask ready = WorkTask::Completed();
    WorkTask completion = WorkTask::Completed();
    std::string initializedEndpoint;
    std::string initializedApiKey;
};

TrackerState& State() { return Engine::Current().Static<TrackerState>(); }

}  // namespace

EventTracker& VedovizuzTracker::Current() {
    TrackerState& state = State();
    if (!state.present) throw InvalidOperationError("Call VedovizuzTracker.Init before using analytics.");
    EventTracker* tracker = state.tracker.Get();
    if (!tracker) throw ObjectDisposedError("EventTracker");
    return *tracker;
}

void VedovizuzTracker::Init(const std::string& endpoint, const std::optional<std::string>& apiKey,
                            std::optional<Json> initialUserProperties, EventClientSetup setup) {
    if (!apiKey) throw ArgumentNullError("apiKey");
    EventOptions options;
    options.SetEndpoint(endpoint);
    options.SetApiKey(apiKey);
    options.Snapshot();  // validation only; nothing has changed yet
    TrackerState& state = State();
    EventTracker* old = state.present ? state.tracker.Get() : nullptr;
    // A running tracker is kept if endpoint and key match, and the new properties and setup are
    // then ignored. One whose start failed or that has completed falls through to be replaced.
    if (old && !state.ready.IsFaulted() && !state.completion.IsDone()) {
        if (endpoint == state.initializedEndpoint && *apiKey == state.initializedApiKey) return;
        throw InvalidOperationError("VedovizuzTracker is already initialized with a different endpoint or API key.");
    }
    // Reached when the old tracker is gone or its start failed; even then its completion must be
    // done before a second one is created.
    if (state.present && !state.completion.IsDone())
        throw InvalidOperationError("Wait for VedovizuzTracker.Completion before initializing again.");
    if (old) SceneObject::Destroy(&old->Owner());
    options.SetInitialUserProperties(std::move(initialUserProperties));
    EventTracker& tracker = EventTracker::Create(options, std::move(setup));
    tracker.Owner().SetName("Vedovizuz Analytics");
    // Written only after Create has returned, so if it throws, the earlier values stand.
    state.initializedEndpoint = endpoint;
    state.initializedApiKey = *apiKey;
    state.tracker = &tracker;
    state.ready = tracker.Ready();
    state.completion = tracker.Completion();
    state.present = true;
}

bool VedovizuzTracker::InitFromBuildSettings() {
    std::string endpoint = BuildSetting("EVENT_ENDPOINT");
    if (endpoint.empty()) return false;
    std::string key = BuildSetting("EVENT_API_KEY");
    // An empty key is passed on as absent, so an endpoint without a key makes Init throw
    // ArgumentNullError.
    Init(endpoint, key.empty() ? std::nullopt : std::optional<std::string>(key));
    return true;
}

void VedovizuzTracker::Record(std::string_view eventName, const std::optional<Json>& values) {
    EventTracker& tracker = Current();
    tracker.Track(eventName, values ? *values : Json::MakeObject());
}

void VedovizuzTracker::Record(std::string_view eventName, const EventValues& values) {
    Current().Track(eventName, values);
}

void VedovizuzTracker::Reset() { State() = TrackerState{}; }

}  // namespace lf
