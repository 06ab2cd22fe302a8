#pragma once
// Adopts the user's identity, session count and first-open time from older generations of the client: the
// engine preferences, the platform's shared preferences and two alternating slot files in the data folder.
// It only reads; nothing of the older stores is changed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/Host.h"
#include "eventclient/JsonFields.h"
#include "eventclient/LegacyState.h"

namespace lf {

// How the migration reads the engine's key-value preferences: texts and whole numbers by key.
struct LegacyPreferences {
    std::function<std::optional<std::string>(std::string_view key)> text;
    std::function<int64_t(std::string_view key)> integer;
};

class LegacyStateMigration {
public:
    using Reader = std::function<LegacyState()>;
    static constexpr int64_t kMaxSlotBytes = 524288;
    static constexpr int64_t kMaxPayloadBytes = 262144;

    // Reads the engine preferences now, on the main thread; the reader does the rest on the storage thread.
    static Reader CreateReader(const LegacyPreferences* preferences, std::shared_ptr<PlatformRuntime> runtime,
                               std::string dataFolder);
    static LegacyState ReadPlayerPrefs(const LegacyPreferences& preferences);
    // Each field from the first source that knows it: native, newer slot, older slot, engine preferences.
    static LegacyState Read(const std::string& directory, const LegacyState& prefs, const LegacyState& native);
    // A damaged, oversized or unreadable slot gives an empty state and generation 0.
    static LegacyState ReadSlot(const std::string& path, int64_t& generation);
    // One strict JSON object: no repeated member, at most 16 levels, nothing after it.
    static JsonFieldsPtr Parse(std::string_view json);
};

// The native client's shared preferences.
class LegacyNativeState {
public:
    static LegacyState Read(PlatformRuntime& runtime);
    static LegacyState ReadAndroid(const std::vector<PlatformRuntime::Preference>& preferences,
                                   const std::function<std::optional<int64_t>()>& installTime);
};

}  // namespace lf
