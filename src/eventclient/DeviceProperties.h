#pragma once
// The device property map of the user properties: eleven keys, always all of them, each value read on its
// own so that one unreadable value (written as null) never hides the others.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/Host.h"
#include "eventclient/JsonFields.h"

namespace lf {

class DeviceProperties {
public:
    // Made on the main thread, called on the storage thread.
    using Reader = std::function<EventValues()>;

    // Reads the engine's app id, version and device model now; the reader does the platform reads later,
    // attached to the runtime.
    static Reader CreateReader(const Host& host);
    static EventValues Read(PlatformRuntime& runtime, const std::string& appId, const std::string& version,
                            const std::string& modelFallback);
    static EventValues Snapshot(std::optional<std::string> appId, std::optional<std::string> appVersion,
                                std::optional<std::string> brand, std::optional<std::string> model,
                                std::optional<std::string> os, std::optional<std::string> osVersion,
                                std::optional<std::string> category, std::optional<std::string> language,
                                std::optional<int32_t> timeZoneOffsetSeconds);
    static std::optional<std::string> Brand(std::optional<std::string> brand);
    static std::optional<std::string> Language(std::optional<std::string> language);
    // "mobile" below 600 density-independent pixels, "tablet" from 600, absent below 1.
    static std::optional<std::string> Category(int smallestWidthDp);

    template <typename Read>
    static auto ReadSafely(Read&& read) -> decltype(read()) {
        try {
            return read();
        } catch (...) {
            return std::nullopt;
        }
    }
};

}  // namespace lf
