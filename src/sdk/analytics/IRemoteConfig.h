#pragma once
// The remote-configuration service: fetch the values of this install, activate them, and read them as texts.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Task.h"

namespace lf {

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual Task<> SetConfigSettings(int64_t fetchTimeoutMs, int64_t minimumFetchIntervalMs) = 0;
    // Fails when the values cannot be fetched.
    virtual Task<> Fetch(int64_t cacheExpirationMs) = 0;
    // True when activation changed the active values.
    virtual Task<bool> Activate() = 0;
    // The active values, key and text, in the service's order.
    virtual std::vector<std::pair<std::string, std::string>> AllValues() const = 0;
    // The active text of a key; empty when it has none.
    virtual std::string GetValue(const std::string& key) const = 0;
    // Unix milliseconds of the last successful fetch; 0 before one.
    virtual int64_t LastFetchTimeMs() const = 0;
};

}  // namespace lf
