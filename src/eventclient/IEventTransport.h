#pragma once
// How the event processor hands a batch to the network: Send returns a request that it polls until done and
// then disposes. A RequestNotStartedException from Send means that nothing reached the network.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

class IEventRequest {
public:
    virtual ~IEventRequest() = default;
    virtual bool IsDone() const = 0;
    virtual bool Succeeded() const = 0;
    // The batch may be sent again: nothing was taken by the service, or it asked for a retry.
    virtual bool CanRetry() const = 0;
    virtual int64_t StatusCode() const = 0;
    virtual std::optional<std::string> Error() const = 0;
    virtual std::optional<std::string> CountryCode() const = 0;
    // Tells the transport that the caller is finished with the request.
    virtual void Dispose() = 0;
};

class IAbortableEventRequest {
public:
    virtual ~IAbortableEventRequest() = default;
    virtual void Abort() = 0;
};

class IEventTransport {
public:
    virtual ~IEventTransport() = default;
    virtual std::shared_ptr<IEventRequest> Send(std::string_view ndjson) = 0;
    // Moves the transport's requests along; called on the thread that sends, before reading them.
    virtual void Poll() {}
};

}  // namespace lf
