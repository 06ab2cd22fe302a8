#pragma once
// What the event processor asks of its durable store: batches of event lines by id, and the few records that
// must survive a restart (first open, user properties, session, country code).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

class IEventStore {
public:
    virtual ~IEventStore() = default;

    virtual std::string ReserveId() = 0;
    // Stores a new pending batch under `id`, or under a newly reserved id; returns the id.
    virtual std::string Append(std::string_view ndjson, const std::optional<std::string>& id = std::nullopt) = 0;
    // The newest pending batch other than `excludedId`.
    virtual std::optional<std::string> Peek(const std::optional<std::string>& excludedId) = 0;
    virtual std::string Read(const std::string& id) = 0;
    virtual void BeginAttempt(const std::string& id) = 0;
    virtual void Retry(const std::string& id) = 0;
    virtual void Delete(const std::string& id) = 0;
    virtual std::string ReadUserProperties() = 0;
    virtual void WriteUserProperties(std::string_view json) = 0;
    virtual std::optional<std::string> ReadCountryCode() = 0;
    virtual void WriteCountryCode(std::string_view code) = 0;
    virtual std::optional<int64_t> ReadFirstOpenTimestamp() = 0;
    virtual void WriteFirstOpen(std::string_view line) = 0;
    virtual void WriteFirstOpenTimestamp(int64_t timestamp) = 0;
    virtual std::optional<std::string> ReadSession() = 0;
    virtual void WriteSession(std::string_view json) = 0;
    virtual void EnsureSessionEvent(std::string_view line, const std::string& id) = 0;
    // Releases the folder; further use is undefined.
    virtual void Dispose() = 0;
};

}  // namespace lf
