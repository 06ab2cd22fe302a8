#pragma once
// The game's one way into the event-analytics client: Init once at start-up, Record for every tracked event.
// Its state lives in the engine's static storage, so each world has its own.
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "eventclient/EventTracker.h"

namespace lf {

class VedovizuzTracker {
public:
    // The current tracker; InvalidOperationError before the first Init.
    static EventTracker& Current();
    // Starts the client, or does nothing when it already runs with this endpoint and key.
    static void Init(const std::string& endpoint, const std::optional<std::string>& apiKey,
                     std::optional<Json> initialUserProperties = std::nullopt, EventClientSetup setup = {});
    // Init with the build settings EVENT_ENDPOINT and EVENT_API_KEY; false, and nothing starts, while the
    // endpoint is empty.
    static bool InitFromBuildSettings();
    static void Record(std::string_view eventName, const std::optional<Json>& values);
    static void Record(std::string_view eventName, const EventValues& values);
    // Forgets the tracker without touching it.
    static void Reset();
};

}  // namespace lf
