/*
 * Keeps two sets of values: Fetch reads the file into the fetched set, and Activate copies that
 * over the active set, which the getters read. A new value is therefore visible only after a Fetch
 * and then an Activate have both completed. Timeout, interval and cache expiration are ignored, so
 * each Fetch reads the file again.
 */
#include "sdk/analytics/LocalRemoteConfig.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/data/Json.h"
#include "engine/host/Host.h"

namespace lf {
namespace {

// A remote file is small; a larger one is refused rather than read.
constexpr size_t kMostBytes = 4 << 20;

}  // namespace

Task<> LocalRemoteConfig::SetConfigSettings(int64_t fetchTimeoutMs, int64_t minimumFetchIntervalMs) {
    (void)fetchTimeoutMs, (void)minimumFetchIntervalMs;
    co_return;
}

LocalRemoteConfig::Values LocalRemoteConfig::ReadFile(const std::string& file) {
    if (file.empty()) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the remote configuration file " + file);
    std::ostringstream text;
    text << in.rdbuf();
    JsonParseOptions options;
    options.maxBytes = kMostBytes;
    const Json values = Json::Parse(text.str(), options);
    if (!values.IsObject()) throw std::runtime_error("the remote configuration is not a JSON object");
    Values result;
    for (const auto& [key, value] : values.AsObject())
        result.emplace_back(key, value.IsString() ? value.AsString() : value.Dump());
    return result;
}

Task<> LocalRemoteConfig::Fetch(int64_t cacheExpirationMs) {
    (void)cacheExpirationMs;
    co_await Delay(kFetchDelay, Clock::Unscaled);
    // ReadFile throws before anything is assigned, so a failed fetch leaves the earlier values,
    // flag and time as they were.
    _fetched = ReadFile(_file);
    _hasFetched = true;
    _lastFetchMs = Host::HasCurrent() ? Host::Current().UtcNowMilliseconds() : 0;
}

Task<bool> LocalRemoteConfig::Activate() {
    co_await NextFrame();
    // The vectors compare pair by pair in order, so the same pairs in another order count as a
    // change.
    if (!_hasFetched || _fetched == _active) co_return false;
    _active = _fetched;
    co_return true;
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
    for (const auto& [name, value] : _active)
        if (name == key) return value;
    return {};
}

}  // namespace lf
