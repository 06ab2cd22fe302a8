#pragma once
// The options of the event-analytics client: where it uploads, with which key, where it stores its queue and
// the user properties it starts with, and its limits. Snapshot validates a copy; every part of the client
// reads its limits from one.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "eventclient/JsonFields.h"

namespace lf {

// The limits of a client. Every client in the game runs with these defaults; tools and tests may choose
// others when they construct the options.
struct EventLimits {
    int32_t maxBatchEvents = 100;
    int32_t maxBatchBytes = 262144;  // also the limit of one event, and of an event name in characters
    int64_t maxDiskBytes = 67108864;
    int32_t maxDiskFiles = 4096;
    int32_t maxUserPropertiesBytes = 65536;
    int32_t maxPendingOperations = 1024;
    int32_t maxPendingBytes = 4194304;
    double flushIntervalSeconds = 1;
    double initialRetrySeconds = 2;
    double maxRetrySeconds = 60;
    int32_t requestTimeoutSeconds = 15;
};

class EventOptions {
public:
    EventOptions() = default;
    explicit EventOptions(const EventLimits& limits) : _limits(limits) {}

    const std::optional<std::string>& Endpoint() const { return _endpoint; }
    void SetEndpoint(std::optional<std::string> value) { _endpoint = std::move(value); }
    const std::optional<std::string>& ApiKey() const { return _apiKey; }
    void SetApiKey(std::optional<std::string> value) { _apiKey = std::move(value); }
    // Absent means the default folder under the data folder.
    const std::optional<std::string>& StorageDirectory() const { return _storageDirectory; }
    void SetStorageDirectory(std::optional<std::string> value) { _storageDirectory = std::move(value); }
    const std::optional<Json>& InitialUserProperties() const { return _initialUserProperties; }
    void SetInitialUserProperties(std::optional<Json> value) { _initialUserProperties = std::move(value); }
    const JsonFieldsPtr& CapturedInitialUserProperties() const { return _capturedInitialUserProperties; }
    void SetCapturedInitialUserProperties(JsonFieldsPtr value) { _capturedInitialUserProperties = std::move(value); }

    const EventLimits& Limits() const { return _limits; }
    int32_t MaxBatchEvents() const { return _limits.maxBatchEvents; }
    int32_t MaxBatchBytes() const { return _limits.maxBatchBytes; }
    int64_t MaxDiskBytes() const { return _limits.maxDiskBytes; }
    int32_t MaxDiskFiles() const { return _limits.maxDiskFiles; }
    int32_t MaxUserPropertiesBytes() const { return _limits.maxUserPropertiesBytes; }
    int32_t MaxPendingOperations() const { return _limits.maxPendingOperations; }
    int32_t MaxPendingBytes() const { return _limits.maxPendingBytes; }
    double FlushIntervalSeconds() const { return _limits.flushIntervalSeconds; }
    double InitialRetrySeconds() const { return _limits.initialRetrySeconds; }
    double MaxRetrySeconds() const { return _limits.maxRetrySeconds; }
    int32_t RequestTimeoutSeconds() const { return _limits.requestTimeoutSeconds; }

    // A validated copy, with the initial user properties captured. Throws ArgumentError on a bad endpoint or
    // key, ArgumentOutOfRangeError on inconsistent limits.
    EventOptions Snapshot() const;

    // Greater than 0 and finite; NaN is not positive.
    static bool Positive(double value);

private:
    std::optional<std::string> _endpoint, _apiKey, _storageDirectory;
    std::optional<Json> _initialUserProperties;
    JsonFieldsPtr _capturedInitialUserProperties;
    EventLimits _limits;
};

}  // namespace lf
