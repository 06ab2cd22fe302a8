/*
 * Hands batches from the storage thread to a real transport that is driven on the main thread, one
 * at a time. Send stores a Request as pending; a later Pump makes it active and starts it, and
 * further Pumps watch status, completion and deadline until an Outcome is published. The gate
 * guards the pending request, its started flag, the suspension and the version, while the native
 * request, the active one and the deadline belong to the main thread and need no lock. The real
 * transport is called outside the gate, so a slow start does not block Send.
 */
#include "eventclient/MainThreadTransport.h"

#include <chrono>

#include "eventclient/EventErrors.h"

namespace lf {
namespace {

constexpr const char* kTimedOut = "Event request timed out.";
// Extra time an aborted request gets to finish before it is given up.
constexpr double kGraceSeconds = 1;

}  // namespace

// One batch handed over by the storage thread. Its outcome is replaced whole, so a reader on the other thread
// sees the old outcome or the new one, never a mixture.
class MainThreadTransport::Request : public IEventRequest {
public:
    explicit Request(std::string body) : body(std::move(body)) {}

    // Each getter locks separately, so check this one first: the other values mean something only
    // once it is true.
    bool IsDone() const override { return Result().done; }
    bool Succeeded() const override { return Result().success; }
    bool CanRetry() const override { return Result().retry; }
    int64_t StatusCode() const override { return Result().statusCode; }
    std::optional<std::string> Error() const override { return Result().error; }
    std::optional<std::string> CountryCode() const override { return Result().country; }
    // Only sets a flag, because the native request belongs to the main thread; the next Pump sees
    // it and ends the upload there.
    void Dispose() override { disposed.store(true); }

    Outcome Result() const {
        std::lock_guard lock(_resultGate);
        return _result;
    }
    void SetResult(Outcome outcome) {
        std::lock_guard lock(_resultGate);
        _result = std::move(outcome);
    }
    // Called under the transport's gate.
    void CancelBeforeSend() { SetResult({true, false, true, 0, "Request canceled before sending.", std::nullopt}); }

    const std::string body;
    bool started = false;  // under the transport's gate
    std::atomic<bool> disposed{false};

private:
    mutable std::mutex _resultGate;
    Outcome _result;
};

double MainThreadTransport::DefaultClock() {
    using namespace std::chrono;
    // A steady clock ignores changes of the system time, so these cannot move a deadline.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

MainThreadTransport::MainThreadTransport(std::shared_ptr<IEventTransport> transport, int32_t timeoutSeconds,
                                         ClockFunction clock)
    : _transport(std::move(transport)),
      _clock(clock ? std::move(clock) : DefaultClock),
      _timeoutSeconds(timeoutSeconds) {}

std::optional<std::string> MainThreadTransport::LastError() const {
    std::lock_guard lock(_errorGate);
    return _lastError;
}

void MainThreadTransport::SetLastError(std::optional<std::string> error) {
    std::lock_guard lock(_errorGate);
    _lastError = std::move(error);
}

// A finished request still blocks the next one until it is disposed. While suspended or disabled,
// the returned request is already done, failed and marked for retry.
std::shared_ptr<IEventRequest> MainThreadTransport::Send(std::string_view body) {
    std::lock_guard lock(_gate);
    if (_pending && !_pending->disposed.load())
        throw RequestNotStartedException(
            std::make_exception_ptr(InvalidOperationError("A request is already pending.")));
    _pending = std::make_shared<Request>(std::string(body));
    if (_suspended || _disabled.load()) _pending->CancelBeforeSend();
    return _pending;
}

// Leaves a started upload alone, since only the main thread may touch it. The version makes the
// last suspension win: after calls that returned 1 and 2, Resume(1) does nothing and Resume(2)
// lifts it.
int32_t MainThreadTransport::SuspendPending() {
    std::lock_guard lock(_gate);
    _suspended = true;
    if (_pending && !_pending->started && !_pending->IsDone()) _pending->CancelBeforeSend();
    return ++_version;
}

// Blocks new starts first, then publishes whatever state the upload has now. An unfinished one
// counts as failed, and its own CanRetry decides on a retry unless the status is 410 or 503.
int32_t MainThreadTransport::Suspend() {
    int32_t version = SuspendPending();
    if (_native) CompleteNative();
    return version;
}

void MainThreadTransport::Resume(int32_t expectedVersion) {
    std::lock_guard lock(_gate);
    if (_version == expectedVersion) _suspended = false;
}

void MainThreadTransport::FailActive(const std::string& message, bool retry) {
    // Status 0 stands for no HTTP answer. The active request stays set, so the caller has to clear
    // it afterwards.
    _active->SetResult({true, false, retry, 0, message, std::nullopt});
}

void MainThreadTransport::Pump() {
    if (_transport) {
        try {
            _transport->Poll();
        } catch (...) {
            // A failed poll is only recorded; the upload in flight is still checked below.
            SetLastError(ErrorMessage(std::current_exception()));
        }
    }
    if (_native) {
        try {
            std::optional<int64_t> observed;
            int64_t status = _native->StatusCode();
            // A refusal or a request to come back later is acted on as soon as its status is known.
            if (status == 410 || status == 503) observed = status;
            // Tested before the deadline, so a result that arrives just as time runs out is still
            // taken.
            if (_active->disposed.load() || observed || _native->IsDone()) {
                CompleteNative(observed);
            } else if (_clock() < _deadline) {
                return;
            } else if (auto* abortable = dynamic_cast<IAbortableEventRequest*>(_native.get());
                       abortable && !_aborting) {
                // With a time-out of 10 seconds, Abort is called at 10 and the upload given up at
                // 11. The flag prevents a second Abort and tells CompleteNative that the end was
                // forced.
                _aborting = true;
                abortable->Abort();
                _deadline = _clock() + kGraceSeconds;
                if (!_native->IsDone()) return;
                CompleteNative();
            } else {
                // Reached at the first expiry when the request cannot be aborted, otherwise after
                // the grace period. The handler below fails the batch without retry.
                throw TimeoutError(kTimedOut);
            }
        } catch (...) {
            FailActive(ErrorMessage(std::current_exception()), false);
            StopNative();
            return;
        }
    }
    {
        // Checking and marking as started happen under one lock, so SuspendPending either cancels
        // the request before this or finds it started.
        std::lock_guard lock(_gate);
        if (_disabled.load() || _suspended || !_pending || _pending->started || _pending->disposed.load() ||
            _pending->IsDone())
            return;
        _active = _pending;
        _active->started = true;
    }
    SetLastError(std::nullopt);
    _aborting = false;
    _deadline = _clock() + _timeoutSeconds;
    try {
        // An absent transport yields null and so fails the batch like any other send error,
        // without retry.
        _native = _transport ? _transport->Send(_active->body) : nullptr;
        if (!_native) throw InvalidOperationError("Transport returned no request.");
    } catch (const RequestNotStartedException& e) {
        // This exception says the batch never left, so it may be sent again; any other one below
        // rules out a retry.
        FailActive(e.what(), true);
        _active.reset();
    } catch (...) {
        FailActive(ErrorMessage(std::current_exception()), false);
        _active.reset();
    }
}

void MainThreadTransport::CompleteNative(std::optional<int64_t> observedStatus) {
    Outcome outcome;
    outcome.done = true;
    try {
        // Uses the status Pump already acted on, so a second read cannot give a different one.
        outcome.statusCode = observedStatus ? *observedStatus : _native->StatusCode();
        if (outcome.statusCode == 410) {
            _disabled.store(true);
        } else if (outcome.statusCode == 503) {
            outcome.retry = true;
        } else {
            // An aborted upload is not retried, whatever the request itself says.
            outcome.retry = _native->CanRetry() && !_aborting;
            outcome.success = _native->IsDone() && _native->Succeeded();
        }
        if (!outcome.success) outcome.error = _native->Error();
        if (_aborting && outcome.statusCode == 0) outcome.error = kTimedOut;
        if (outcome.success) {
            // The country is an extra: failing to read it is recorded, but the upload still counts
            // as successful.
            try {
                outcome.country = _native->CountryCode();
            } catch (...) {
                SetLastError(ErrorMessage(std::current_exception()));
            }
        }
    } catch (...) {
        // The status may be known before something throws. If Error() throws on a 503, the batch
        // still keeps its retry.
        outcome.retry = outcome.statusCode == 503;
        outcome.success = false;
        outcome.error = ErrorMessage(std::current_exception());
    }
    // Must come before StopNative, which drops the active request.
    _active->SetResult(std::move(outcome));
    StopNative();
}

void MainThreadTransport::StopNative() {
    // Both members are cleared before Dispose runs, so even if it throws, the next batch can
    // start.
    auto native = std::move(_native);
    _native.reset();
    _active.reset();
    if (!native) return;
    try {
        native->Dispose();
    } catch (...) {
        SetLastError(ErrorMessage(std::current_exception()));
    }
}

}  // namespace lf
