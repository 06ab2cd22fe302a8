#pragma once
// The local stand-in of the remote-configuration service. Its values are those of a file (one JSON object of
// keys to texts; other values count by their JSON text), read when a fetch is asked for and delivered a
// moment later, well within half a second. Without a file there are no values; a file that cannot be read or
// parsed fails the fetch.
#include <string>

#include "sdk/analytics/IRemoteConfig.h"

namespace lf {

class LocalRemoteConfig : public IRemoteConfig {
public:
    static constexpr auto kFetchDelay = std::chrono::milliseconds(250);

    explicit LocalRemoteConfig(std::string file) : _file(std::move(file)) {}

    Task<> SetConfigSettings(int64_t fetchTimeoutMs, int64_t minimumFetchIntervalMs) override;
    Task<> Fetch(int64_t cacheExpirationMs) override;
    Task<bool> Activate() override;
    std::vector<std::pair<std::string, std::string>> AllValues() const override { return _active; }
    std::string GetValue(const std::string& key) const override;
    int64_t LastFetchTimeMs() const override { return _lastFetchMs; }

private:
    using Values = std::vector<std::pair<std::string, std::string>>;
    static Values ReadFile(const std::string& file);

    std::string _file;
    Values _fetched;
    Values _active;
    bool _hasFetched = false;
    int64_t _lastFetchMs = 0;
};

}  // namespace lf
