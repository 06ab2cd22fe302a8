#pragma once
// The event-analytics client as the engine component drives it. Values are captured on the calling thread;
// the work that stores and sends them runs on the client's own storage thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "eventclient/JsonFields.h"
#include "eventclient/WorkTask.h"

namespace lf {

class IEventClient {
public:
    virtual ~IEventClient() = default;

    virtual std::optional<std::string> LastError() const = 0;
    virtual int64_t FirstOpenTimestamp() const = 0;
    virtual WorkTask Ready() const = 0;
    virtual WorkTask Completion() const = 0;
    virtual std::optional<std::string> GetDeviceModel() const = 0;
    virtual std::optional<std::string> GetUserPseudoId() const = 0;
    virtual std::string GetCountry() const = 0;
    // `values` is a JSON object; the pair forms keep the given order.
    virtual void Track(const Json& values) = 0;
    virtual void Track(const EventValues& values) = 0;
    virtual void Track(std::string_view name, const Json& values) = 0;
    virtual void Track(std::string_view name, const EventValues& values) = 0;
    virtual void SetUserProperties(const Json& values) = 0;
    virtual void SetUserProperties(const EventValues& values) = 0;
    virtual void AddVariant(const std::string& value) = 0;
    virtual void RemoveVariant(const std::string& value) = 0;
    virtual void AddSegment(const std::string& value) = 0;
    virtual void RemoveSegment(const std::string& value) = 0;
    virtual void RefreshDeviceProperties() = 0;
    virtual void Persist() = 0;
    virtual WorkTask PersistAsync() = 0;
    virtual void Flush() = 0;
    virtual void Tick() = 0;
    virtual void SetSuspended(bool suspended) = 0;
    // Throws when the client is closing, or when `mainThread` is set and the caller is on another thread.
    virtual void CheckUsable(bool mainThread) const = 0;
    // Starts closing without waiting; Completion tells when the storage thread is done.
    virtual void Dispose() = 0;
};

}  // namespace lf
