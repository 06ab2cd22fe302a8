/*
 * Turns client calls into closures that a SerialWorker runs one at a time on the storage thread,
 * where the event processor is built and used. A closure carries the clock readings of its call,
 * works on the Shared state and ends by publishing a snapshot for the getters. The client and its
 * queued closures hold Shared together, so it outlives the client object while work is left. The
 * constructor posts Initialize ahead of all other work, and Close posts Closing as the final step.
 * Failures are kept both as text for LastError and as exceptions for the next barrier or the
 * closing step.
 */
#include "eventclient/EventClient.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/host/Host.h"
#include "eventclient/EventErrors.h"
#include "eventclient/FirstOpen.h"
#include "eventclient/MainThreadTransport.h"
#include "eventclient/SerialWorker.h"
#include "eventclient/Utf8.h"
#include "eventclient/WebRequestTransport.h"

namespace lf {
namespace {

// Default for utcNow. The system clock can jump when it is adjusted, so the disable retry delay is
// measured with the other clock.
int64_t WallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Queue charge of a captured object: a Members() size of 40 costs 42, and an empty capture still
// costs 2. Operations without captured data are posted at cost 0.
int32_t CostOf(const JsonFieldsPtr& data) { return static_cast<int32_t>(data->Members().size() + 2); }

}  // namespace

struct EventClient::Shared {
    EventOptions options;
    std::string disabledPath;
    // True once the marker file is on disk. The transport can be disabled earlier than this; in
    // between, Tick keeps posting so that the write is retried.
    std::atomic<bool> disabledSaved{false};
    std::unique_ptr<SerialWorker> worker;
    std::shared_ptr<MainThreadTransport> transport;
    EventClientSetup::Factory factory;
    std::atomic<bool> disposed{false};
    // 1 from the posting of a tick until it has run, which keeps frames from piling up ticks
    // behind a slow disk.
    std::atomic<int> tickPending{0};

    // The storage thread's own state.
    std::unique_ptr<EventProcessor> processor;
    // initializationError stays set and fails each later operation. pendingFailure holds the first
    // failure since the last barrier, which takes it and clears it.
    std::exception_ptr initializationError, pendingFailure;
    double disableRetryAt = 0;
    // Clock reading of the call being run, not of the moment it runs. These fields have no lock,
    // so only worker closures may touch them.
    double workTime = 0;
    int64_t workUtc = 0;

    // Read by any thread.
    mutable std::mutex gate;
    // Starts as an empty object, so readers never meet a null pointer.
    std::shared_ptr<const Snapshot> snapshot = std::make_shared<const Snapshot>();
    std::optional<std::string> operationError;
    std::exception_ptr shutdownFailure;

    void SetOperationError(std::optional<std::string> error) {
        std::lock_guard lock(gate);
        operationError = std::move(error);
    }
    // The first failure wins: the main thread and the storage thread can both report one, and the
    // earlier is the cause worth keeping.
    void SetShutdownFailure(std::exception_ptr error) {
        std::lock_guard lock(gate);
        if (!shutdownFailure) shutdownFailure = std::move(error);
    }
    std::exception_ptr ShutdownFailure() const {
        std::lock_guard lock(gate);
        return shutdownFailure;
    }
    std::shared_ptr<const Snapshot> CurrentSnapshot() const {
        std::lock_guard lock(gate);
        return snapshot;
    }

    void Initialize(double time, int64_t utc, const std::shared_ptr<Shared>& self);
    void Publish();
    bool DisableIfRequested(bool force);
    void Close(double time, int64_t utc, const std::shared_ptr<Shared>& self);
    void Closing(double time, int64_t utc);
};

// With the marker present no processor is built. Later actions may still dereference processor
// without a test, because the disabled transport makes DisableIfRequested skip them.
void EventClient::Shared::Initialize(double time, int64_t utc, const std::shared_ptr<Shared>& self) {
    workTime = time;
    workUtc = utc;
    try {
        bool disabled = std::filesystem::exists(disabledPath);
        if (disabled) transport->SetDisabled(true);
        disabledSaved.store(disabled);
        if (!disabled) {
            // The processor sees as "now" the moment at which the main thread posted the running operation.
            Shared* shared = this;
            // The clocks capture a raw pointer on purpose: Shared owns the processor, so a
            // shared_ptr held inside it would form a cycle and neither would be freed.
            processor = factory(
                options, transport, [shared] { return shared->workTime; }, [shared] { return shared->workUtc; });
        }
        Publish();
    } catch (...) {
        // Stored before closing, because operations already queued behind this one still run and
        // must find the error rather than use a null processor.
        initializationError = std::current_exception();
        SetOperationError(ErrorMessage(initializationError));
        Close(time, utc, self);
        throw;
    }
}

// Runs on the storage thread alone, the single writer of snapshot, so it can compare and build
// without the lock and take gate just for the swap.
void EventClient::Shared::Publish() {
    if (!processor) return;
    JsonFieldsPtr properties = processor->UserProperties();
    std::optional<std::string> error = processor->LastError();
    int64_t firstOpen = processor->FirstOpenTimestamp();
    int32_t buffered = processor->BufferedEventCount();
    std::string country = processor->GetCountry();
    std::shared_ptr<const Snapshot> current = CurrentSnapshot();
    // Nothing changed, so the old object stays and no allocation is made. The properties are
    // compared by pointer, not by content.
    if (current->properties == properties && current->error == error && current->firstOpen == firstOpen &&
        current->buffered == buffered && current->country == country)
        return;
    auto next = std::make_shared<Snapshot>();
    next->properties = properties;
    next->error = std::move(error);
    next->country = std::move(country);
    next->firstOpen = firstOpen;
    next->buffered = buffered;
    // Model and user id are fetched again only when the properties object was replaced. A
    // processor change that altered them but kept the same object would not show up here.
    if (current->properties == properties) {
        next->model = current->model;
        next->userId = current->userId;
    } else {
        next->model = processor->GetDeviceModel();
        next->userId = processor->GetUserPseudoId();
    }
    std::lock_guard lock(gate);
    snapshot = std::move(next);
}

// Returns true when the running operation must skip its action. The marker is written here, on the
// storage thread, and a failed write is thrown to the caller.
bool EventClient::Shared::DisableIfRequested(bool force) {
    if (!transport->Disabled()) return false;
    if (disabledSaved.load()) return true;
    // With a delay of 5 and a failed write at 100, an operation at 103 returns here without
    // touching the disk and one at 105 tries again. force ignores the delay.
    if (!force && workTime < disableRetryAt) return true;
    disableRetryAt = workTime + options.InitialRetrySeconds();  // the delay does not grow
    std::exception_ptr failure;
    try {
        std::filesystem::create_directories(options.StorageDirectory().value());
        int fd = ::open(disabledPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) throw IoError("Could not write the disabled marker: " + std::string(std::strerror(errno)));
        ::fsync(fd);
        ::close(fd);
    } catch (...) {
        failure = std::current_exception();
    }
    // Suspends the processor before the write failure is rethrown, so it stops even when the
    // marker could not be stored.
    if (processor) processor->SetSuspended(true);
    if (failure) std::rethrow_exception(failure);
    // Reached only after a successful write; any throw above leaves it false, and a later
    // operation tries again.
    disabledSaved.store(true);
    return true;
}

// May be called from either thread. The exchange lets one caller through, so Closing is posted
// once, and new calls are refused before the worker starts to close. The captured self keeps
// Shared alive until Closing has run.
void EventClient::Shared::Close(double time, int64_t utc, const std::shared_ptr<Shared>& self) {
    if (disposed.exchange(true)) return;
    transport->SuspendPending();
    worker->Close([self, time, utc] { self->Closing(time, utc); });
}

// Last operation on the storage thread. Each step has its own try, so a marker that cannot be
// written does not keep the processor from storing its events.
void EventClient::Shared::Closing(double time, int64_t utc) {
    workTime = time;
    workUtc = utc;
    std::exception_ptr failure;
    try {
        // Forced, since no later operation could retry the write.
        DisableIfRequested(true);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        if (processor) processor->Dispose();  // it suspends and stores what it holds
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    std::exception_ptr shutdown = ShutdownFailure();
    // A failure of the closing steps outranks older ones; then come initialization, a queued
    // operation that no barrier reported, and a lifecycle failure. Only one is thrown, with the
    // older error wrapped as its inner cause.
    if (!failure) {
        if (initializationError) {
            failure = std::make_exception_ptr(
                InvalidOperationError("Event client initialization failed.", initializationError));
        } else if (pendingFailure) {
            failure =
                std::make_exception_ptr(InvalidOperationError("An earlier queued operation failed.", pendingFailure));
        } else if (shutdown) {
            failure = std::make_exception_ptr(
                InvalidOperationError("Event client closed after a lifecycle failure.", shutdown));
        }
    }
    if (failure) {
        SetOperationError(ErrorMessage(failure));
        std::rethrow_exception(failure);
    }
}

EventClient::EventClient(const EventOptions& options) : EventClient(options, EventClientSetup{}) {}

// Must run on the engine's main thread: its id is recorded here and lifecycle calls are checked
// against it.
EventClient::EventClient(const EventOptions& options, EventClientSetup setup)
    : _shared(std::make_shared<Shared>()), _threadId(std::this_thread::get_id()) {
    Shared& shared = *_shared;
    shared.options = options.Snapshot();
    _clock = setup.clock ? std::move(setup.clock) : MainThreadTransport::DefaultClock;
    _utcNow = setup.utcNow ? std::move(setup.utcNow) : WallClockMs;

    std::string folder = shared.options.StorageDirectory().value_or("");
    // Without a configured folder, one is derived from the host's data folder and the endpoint, so
    // a client without a host must name its own.
    if (folder.empty()) {
        if (!Host::HasCurrent()) throw ArgumentError("The event client needs a storage folder.", "options");
        folder = EventProcessor::DefaultDirectory(Host::Current().DataFolder(), *shared.options.Endpoint());
    }
    // Made absolute so that a later change of working directory cannot move the storage. Writing
    // it back also guarantees a value for DisableIfRequested.
    folder = std::filesystem::absolute(folder).lexically_normal().string();
    shared.options.SetStorageDirectory(folder);
    shared.disabledPath = (std::filesystem::path(folder) / "sdk-disabled").string();

    // With a custom factory _captureDevice stays empty, so refreshes and resumes leave the
    // processor's device reader alone.
    if (setup.factory) {
        shared.factory = std::move(setup.factory);
    } else {
        _captureDevice = [] {
            return Host::HasCurrent() ? DeviceProperties::CreateReader(Host::Current()) : DeviceProperties::Reader{};
        };
        // Host is consulted here, on the main thread, because the factory that uses the results
        // runs later on the storage thread.
        DeviceProperties::Reader device = _captureDevice();
        std::shared_ptr<PlatformRuntime> runtime = Host::HasCurrent() ? Host::Current().Runtime() : nullptr;
        std::string dataFolder = Host::HasCurrent() ? Host::Current().DataFolder() : std::string();
        // An older client of the engine kept its state in the engine's store; it is read now, on this thread.
        LegacyPreferences enginePreferences;
        if (!setup.legacyPreferences && Prefs::HasStore()) {
            KeyValueStore* store = &Prefs::Store();
            enginePreferences.text = [store](std::string_view key) -> std::optional<std::string> {
                if (!store->HasKey(key)) return std::nullopt;
                return store->GetString(key);
            };
            enginePreferences.integer = [store](std::string_view key) { return store->GetLong(key); };
        }
        // Preferences from the setup win, then the engine's store if there is one, else null. The
        // pointer may refer to a local of this block, so it is good only during the CreateReader
        // call.
        const LegacyPreferences* preferences = setup.legacyPreferences  ? setup.legacyPreferences
                                               : enginePreferences.text ? &enginePreferences
                                                                        : nullptr;
        LegacyStateMigration::Reader legacy = LegacyStateMigration::CreateReader(preferences, runtime, dataFolder);
        FirstOpen::InstallTimeReader installTime =
            runtime ? FirstOpen::CreateReader(runtime) : FirstOpen::InstallTimeReader([] { return std::nullopt; });
        // Captures by value: the factory runs after this constructor may have returned, when setup
        // and the locals are gone.
        shared.factory = [device, legacy, installTime, platform = setup.runtimePlatform,
                          faults = std::move(setup.queueFaults)](
                             const EventOptions& opts, std::shared_ptr<IEventTransport> transport,
                             std::function<double()> clock, std::function<int64_t()> utcNow) {
            EventProcessorSetup processorSetup;
            processorSetup.transport = std::move(transport);
            processorSetup.clock = std::move(clock);
            processorSetup.utcNow = std::move(utcNow);
            processorSetup.readInstallTime = installTime;
            processorSetup.readDeviceProperties = device;
            processorSetup.initializeCountryProperties = true;
            processorSetup.initializeUserPseudoId = true;
            processorSetup.initializeSessions = true;
            processorSetup.initializeSdkProperties = true;
            processorSetup.runtimePlatform = platform;
            processorSetup.readLegacyState = legacy;
            processorSetup.queueFaults = faults;
            return std::make_unique<EventProcessor>(opts, std::move(processorSetup));
        };
    }
    std::shared_ptr<IEventTransport> native = setup.nativeTransport;
    if (!native)
        native = std::make_shared<WebRequestTransport>(*shared.options.Endpoint(),
                                                       shared.options.RequestTimeoutSeconds(), shared.options.ApiKey());
    // The processor sends through this same object that the main thread pumps, so Disabled() is
    // the shared signal between the two threads.
    shared.transport =
        std::make_shared<MainThreadTransport>(std::move(native), shared.options.RequestTimeoutSeconds(), _clock);
    shared.worker =
        std::make_unique<SerialWorker>(shared.options.MaxPendingOperations(), shared.options.MaxPendingBytes());
    double time = _clock();
    int64_t utc = _utcNow();
    std::shared_ptr<Shared> self = _shared;
    shared.snapshot = std::make_shared<const Snapshot>();
    // Posted last, because the storage thread may start at once and Initialize reads the options,
    // path, transport, factory and worker set above.
    _ready = shared.worker->Post([self, time, utc] { self->Initialize(time, utc, self); }, 0);
}

// Swallows exceptions, since one that left a destructor would end the process.
EventClient::~EventClient() {
    if (_shared->disposed.load()) return;
    try {
        if (std::this_thread::get_id() == _threadId) Dispose();
    } catch (...) {
        // Closing is best effort here; the storage thread records its own failures.
    }
}

const EventOptions& EventClient::Options() const { return _shared->options; }

std::shared_ptr<const EventClient::Snapshot> EventClient::CurrentSnapshot() const { return _shared->CurrentSnapshot(); }

// The thread is checked first, so a call from the wrong thread gets that error even on a closed
// client. ObjectDisposedError derives from InvalidOperationError, so one handler can catch both.
void EventClient::CheckUsable(bool mainThread) const {
    if (mainThread && std::this_thread::get_id() != _threadId)
        throw InvalidOperationError("Networking and lifecycle calls must use the engine's main thread.");
    if (_shared->disposed.load()) throw ObjectDisposedError("EventClient");
}

// Wraps an action with the steps common to all operations. reportSuccess lets a success clear the
// last-error text; barrier makes the operation also answer for earlier failures. Without time and
// utc the clocks are read here, on the calling thread, so waiting in the queue does not shift
// them.
WorkTask EventClient::Post(std::function<void()> action, int32_t cost, bool reportSuccess, bool barrier,
                           std::optional<double> time, std::optional<int64_t> utc) {
    CheckUsable(false);
    double workTime = time ? *time : _clock();
    int64_t workUtc = utc ? *utc : _utcNow();
    std::shared_ptr<Shared> shared = _shared;
    auto wrapped = [shared, action = std::move(action), workTime, workUtc, reportSuccess, barrier] {
        shared->workTime = workTime;
        shared->workUtc = workUtc;
        auto finish = [&] {
            if (shared->transport->Disabled()) shared->tickPending.store(0);  // a skipped tick never clears it
            shared->Publish();
        };
        try {
            if (shared->initializationError)
                throw InvalidOperationError("Event client initialization failed.", shared->initializationError);
            // A disabled client skips the action but still counts as a success. A barrier forces
            // another try at the marker.
            if (!shared->DisableIfRequested(barrier)) action();
            // Checked after the action, so a Persist still stores its data before it reports an
            // older failure. If a Track fails, the next Persist throws and clears the failure, and
            // a second Persist can succeed.
            if (barrier) {
                if (auto earlier = std::exchange(shared->pendingFailure, nullptr))
                    throw InvalidOperationError("An earlier queued operation failed.", earlier);
            }
            // While a failure waits for a barrier its text stays, so a later successful Track does
            // not hide it.
            if (reportSuccess && !shared->pendingFailure) shared->SetOperationError(std::nullopt);
        } catch (...) {
            // Only the first failure is kept. A barrier's own failure is not stored, or the next
            // barrier would report it again.
            if (!barrier && !shared->pendingFailure) shared->pendingFailure = std::current_exception();
            shared->SetOperationError(ErrorMessage(std::current_exception()));
            finish();
            throw;
        }
        finish();
    };
    try {
        return _shared->worker->Post(std::move(wrapped), cost);
    } catch (const IoError& e) {
        // The operation never entered the queue, so the wrapper cannot record the error. Tick and
        // Flush pass false and leave the text alone.
        if (reportSuccess) _shared->SetOperationError(e.what());
        throw;
    }
}

// One clock reading serves as both the event's timestamp and the operation's time. The thread is
// compared here because inside the closure it would be the storage thread.
WorkTask EventClient::TrackCaptured(JsonFieldsPtr data) {
    int64_t timestamp = _utcNow();
    double time = _clock();
    bool callbackThread = std::this_thread::get_id() != _threadId;
    // Computed before the Post call, because the order of argument evaluation is not fixed and
    // data is moved into the closure.
    int32_t cost = CostOf(data);
    std::shared_ptr<Shared> shared = _shared;
    return Post([shared, data = std::move(data), timestamp,
                 callbackThread] { shared->processor->Track(*data, timestamp, callbackThread); },
                cost, true, false, time, timestamp);
}

// Values are captured before returning, so the caller may change them afterwards. A disabled
// client drops the event and returns a completed task.
WorkTask EventClient::TrackAsync(const Json& values) {
    if (_shared->transport->Disabled()) return WorkTask::Completed();
    return TrackCaptured(JsonFields::Capture(values, static_cast<size_t>(_shared->options.MaxBatchBytes())));
}

WorkTask EventClient::TrackAsync(const EventValues& values) {
    // The result is unused. It is called ahead of the disabled test, so it runs even for an event
    // that will be dropped.
    JsonFields::Dictionary(values);
    if (_shared->transport->Disabled()) return WorkTask::Completed();
    return TrackCaptured(JsonFields::Capture(values, static_cast<size_t>(_shared->options.MaxBatchBytes())));
}

namespace {

// Counts UTF-16 units against a byte limit. A unit takes at least one byte in UTF-8, so a longer
// name cannot fit: with a limit of 10, eleven ASCII letters fail, while ten two-byte letters pass
// here. An empty name counts as blank.
void CheckEventName(std::string_view name, int32_t maxBatchBytes) {
    if (utf8::Utf16Length(name) > static_cast<size_t>(maxBatchBytes))
        throw ArgumentError("Event name exceeds the size limit.", "name");
    if (name.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos)
        throw ArgumentError("Event name must not be blank.", "name");
}

}  // namespace

// The name is checked before the disabled test, so a bad one throws even when events are being
// dropped.
WorkTask EventClient::TrackAsync(std::string_view name, const Json& values) {
    CheckEventName(name, _shared->options.MaxBatchBytes());
    if (_shared->transport->Disabled()) return WorkTask::Completed();
    return TrackCaptured(JsonFields::Capture(values, static_cast<size_t>(_shared->options.MaxBatchBytes()), name));
}

WorkTask EventClient::TrackAsync(std::string_view name, const EventValues& values) {
    CheckEventName(name, _shared->options.MaxBatchBytes());
    JsonFields::Dictionary(values);
    if (_shared->transport->Disabled()) return WorkTask::Completed();
    return TrackCaptured(JsonFields::Capture(values, static_cast<size_t>(_shared->options.MaxBatchBytes()), name));
}

// Works like tracking, but is bounded by the user-properties limit instead of the batch limit.
WorkTask EventClient::SetUserPropertiesAsync(const Json& values) {
    if (_shared->transport->Disabled()) return WorkTask::Completed();
    JsonFieldsPtr data = JsonFields::Capture(values, static_cast<size_t>(_shared->options.MaxUserPropertiesBytes()));
    std::shared_ptr<Shared> shared = _shared;
    int32_t cost = CostOf(data);
    return Post([shared, data] { shared->processor->SetUserProperties(*data); }, cost, true, false);
}

WorkTask EventClient::SetUserPropertiesAsync(const EventValues& values) {
    JsonFields::Dictionary(values);
    if (_shared->transport->Disabled()) return WorkTask::Completed();
    JsonFieldsPtr data = JsonFields::Capture(values, static_cast<size_t>(_shared->options.MaxUserPropertiesBytes()));
    std::shared_ptr<Shared> shared = _shared;
    int32_t cost = CostOf(data);
    return Post([shared, data] { shared->processor->SetUserProperties(*data); }, cost, true, false);
}

WorkTask EventClient::UpdateArray(const std::string& key, const std::string& value, bool add) {
    if (_shared->transport->Disabled()) return WorkTask::Completed();
    // Captured only to apply the size limit and to get a cost; the closure carries the plain key
    // and value.
    JsonFieldsPtr check = JsonFields::Capture(EventValues{{key, Json::MakeArray({Json(value)})}},
                                              static_cast<size_t>(_shared->options.MaxUserPropertiesBytes()));
    std::shared_ptr<Shared> shared = _shared;
    return Post([shared, key, value, add] { shared->processor->UpdateArrayProperty(key, value, add); }, CostOf(check),
                true, false);
}

// The new reader is made on the main thread and handed over; the closure then refreshes from it on
// the storage thread.
void EventClient::RefreshDeviceProperties() {
    CheckUsable(true);
    if (_shared->transport->Disabled()) return;
    DeviceProperties::Reader read = _captureDevice ? _captureDevice() : DeviceProperties::Reader{};
    std::shared_ptr<Shared> shared = _shared;
    Post(
        [shared, read] {
            if (read) shared->processor->SetDeviceReader(read);
            shared->processor->RefreshDeviceProperties();
        },
        0, true, false);
}

// The barrier of the client: its task also fails for an earlier operation that failed. It has no
// early exit when disabled, so it still forces the marker write.
WorkTask EventClient::PersistAsync() {
    std::shared_ptr<Shared> shared = _shared;
    return Post([shared] { shared->processor->Persist(); }, 0, true, true);
}

void EventClient::Flush() {
    CheckUsable(true);
    // Tick takes over while disabled, since it goes on retrying the marker and stops once that is
    // stored.
    if (_shared->transport->Disabled()) {
        Tick();
        return;
    }
    _shared->transport->Pump();
    std::shared_ptr<Shared> shared = _shared;
    Post([shared] { shared->processor->Flush(); }, 0, false, false);
}

void EventClient::Tick() {
    CheckUsable(true);
    // The marker is stored, so a disabled client has nothing left to pump or retry.
    if (_shared->disabledSaved.load()) return;
    _shared->transport->Pump();
    if (_shared->tickPending.exchange(1) == 1) return;  // a tick is still queued
    std::shared_ptr<Shared> shared = _shared;
    try {
        Post(
            [shared] {
                // Clears the flag in a destructor so that a throwing Tick clears it too; otherwise
                // no tick would be posted again.
                struct Clear {
                    Shared& shared;
                    ~Clear() { shared.tickPending.store(0); }
                } clear{*shared};
                shared->processor->Tick();
            },
            0, false, false);
    } catch (const IoError&) {
        _shared->tickPending.store(0);  // the queue is full; the next frame tries again
    }
}

// A change is recorded by the processor before sending may resume. Repeating the current state
// does nothing.
void EventClient::SetSuspended(bool suspended) {
    CheckUsable(true);
    if (_shared->transport->Disabled()) {
        Tick();
        return;
    }
    if (suspended == _suspended) return;
    _suspended = suspended;
    double time = _clock();
    int64_t utc = _utcNow();
    // Suspends for a resume as well, so nothing is sent until the processor has recorded the
    // change. The returned version ties the later Resume to this call, which matters when another
    // pause arrives while the closure is still queued.
    int32_t version = _shared->transport->Suspend();
    try {
        DeviceProperties::Reader read;
        if (!suspended && _captureDevice) read = _captureDevice();
        std::shared_ptr<Shared> shared = _shared;
        Post(
            [shared, read, suspended, version, time, utc] {
                if (read) shared->processor->SetDeviceReader(read);
                try {
                    shared->processor->SetSuspended(suspended);
                } catch (const FocusChangeLimitException&) {
                    // Recorded before Close so that the cause is in place when Closing looks for
                    // it.
                    shared->SetShutdownFailure(std::current_exception());
                    shared->Close(time, utc, shared);
                    throw;
                }
                if (!suspended) shared->transport->Resume(version);
            },
            0, false, false, time, utc);
    } catch (...) {
        // A pause or a resume that cannot be recorded closes the client rather than being lost.
        _shared->SetShutdownFailure(std::current_exception());
        Dispose();
        throw;
    }
}

// Repeated calls return quietly, even from another thread. Sending stops first; the processor is
// then disposed on the storage thread, behind the work already queued.
void EventClient::Dispose() {
    if (_shared->disposed.load()) return;
    if (std::this_thread::get_id() != _threadId)
        throw InvalidOperationError("Networking and lifecycle calls must use the engine's main thread.");
    _shared->transport->Suspend();
    _shared->Close(_clock(), _utcNow(), _shared);
}

// Goes from the most final cause to the least: shutdown, operation, transport, processor, then the
// disabled state. It has no usability check, so the reason can still be read after closing.
std::optional<std::string> EventClient::LastError() const {
    if (auto failure = _shared->ShutdownFailure()) return ErrorMessage(failure);
    {
        // The inner block releases gate before CurrentSnapshot locks it again; std::mutex is not
        // recursive, so holding it would deadlock.
        std::lock_guard lock(_shared->gate);
        if (_shared->operationError) return _shared->operationError;
    }
    if (auto error = _shared->transport->LastError()) return error;
    if (auto error = _shared->CurrentSnapshot()->error) return error;
    if (_shared->transport->Disabled()) return "SDK disabled after HTTP 410.";
    return std::nullopt;
}

// 0 until the first publish; stays readable after closing.
int64_t EventClient::FirstOpenTimestamp() const { return _shared->CurrentSnapshot()->firstOpen; }

WorkTask EventClient::Ready() const { return _ready; }

WorkTask EventClient::Completion() const { return _shared->worker->Completion(); }

// Empty until a snapshot with properties is published; throws once the client is closed.
std::optional<std::string> EventClient::GetDeviceModel() const {
    CheckUsable(false);
    return _shared->CurrentSnapshot()->model;
}

std::optional<std::string> EventClient::GetUserPseudoId() const {
    CheckUsable(false);
    return _shared->CurrentSnapshot()->userId;
}

// Gives the placeholder "__" until the processor's country is published.
std::string EventClient::GetCountry() const {
    CheckUsable(false);
    return _shared->CurrentSnapshot()->country;
}

}  // namespace lf
