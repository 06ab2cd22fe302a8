#pragma once
// The transport the event processor sees on its storage thread. Send only records the batch; the main thread
// starts it on the real transport in Pump (the engine's web client lives there), watches its time-out and
// publishes the outcome that the storage thread polls. At most one upload is in flight. An HTTP 410 disables
// it for good.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "eventclient/IEventTransport.h"

namespace lf {

class MainThreadTransport : public IEventTransport {
public:
    using ClockFunction = std::function<double()>;

    // An absent clock is the monotonic clock in seconds.
    MainThreadTransport(std::shared_ptr<IEventTransport> transport, int32_t timeoutSeconds, ClockFunction clock = {});

    // Storage thread.
    std::shared_ptr<IEventRequest> Send(std::string_view body) override;
    void Resume(int32_t expectedVersion);

    // Main thread.
    void Pump();
    // Ends an upload in flight at once, cancels a pending one and keeps new ones from starting.
    int32_t Suspend();
    // Main or storage thread.
    int32_t SuspendPending();

    bool Disabled() const { return _disabled.load(); }
    void SetDisabled(bool disabled) { _disabled.store(disabled); }
    std::optional<std::string> LastError() const;

    static double DefaultClock();

private:
    struct Outcome {
        bool done = false, success = false, retry = false;
        int64_t statusCode = 0;
        std::optional<std::string> error, country;
    };
    class Request;

    void CompleteNative(std::optional<int64_t> observedStatus = std::nullopt);
    void StopNative();
    void FailActive(const std::string& message, bool retry);
    void SetLastError(std::optional<std::string> error);

    mutable std::mutex _gate;
    std::shared_ptr<IEventTransport> _transport;
    ClockFunction _clock;
    int32_t _timeoutSeconds;
    std::shared_ptr<Request> _pending;
    std::shared_ptr<Request> _active;        // main thread
    std::shared_ptr<IEventRequest> _native;  // main thread
    bool _suspended = false;
    std::atomic<bool> _disabled{false};
    int32_t _version = 0;
    double _deadline = 0;    // main thread
    bool _aborting = false;  // main thread
    mutable std::mutex _errorGate;
    std::optional<std::string> _lastError;
};

}  // namespace lf
