/*
 * Queues analytics events in memory and on disk, sends them in batches one request at a time, and
 * maintains the user properties and session that events carry. Track puts an event line in _buffer
 * or straight into _store; Tick, which the owner must call repeatedly, takes a ready buffer or a
 * stored batch through SendStep, CaptureOutcome and ResolveOutcome. SetSuspended and Dispose
 * settle the active batch and write out what is left. State is shared under _gate, which has to be
 * recursive because locked methods call one another; methods that drive the transport also demand
 * the creating thread.
 */
#include "eventclient/EventProcessor.h"

#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/data/Bytes.h"
#include "engine/data/Digest.h"
#include "engine/data/Guid.h"
#include "engine/host/Host.h"
#include "eventclient/DiskQueue.h"
#include "eventclient/EventErrors.h"
#include "eventclient/SdkInfo.h"
#include "eventclient/WebRequestTransport.h"

namespace lf {
namespace {

// Size limit for captures of the client's own few members. Properties from the application are
// held to MaxUserPropertiesBytes instead.
constexpr size_t kOwnPropertiesBytes = 1048576;
constexpr int64_t kRecentInstallMs = 172800000;  // 48 hours

// Monotonic, so delays and engagement time do not jump when the system clock is changed. Its zero
// point is arbitrary: only differences mean anything.
double StopwatchSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Milliseconds since the Unix epoch, for session times and the first-open time. It may step
// backwards, so retry delays are never measured with it.
int64_t WallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool IsBlank(const std::optional<std::string>& text) {
    return !text || text->find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

// The hash gives every endpoint its own queue folder, so events stored for one endpoint are not
// sent to another, and its hex form is a valid folder name whatever characters the URL has.
std::string EventProcessor::DefaultDirectory(const std::string& dataFolder, const std::string& endpoint) {
    std::filesystem::path folder = std::filesystem::path(dataFolder) / "RodevivaRivura" / ToHex(Sha256(endpoint), true);
    return std::filesystem::absolute(folder).lexically_normal().string();
}

// Snapshot throws on bad options before anything else is set up, which is why the endpoint can be
// dereferenced below. The clocks must be in place before Initialize, which reads both of them.
EventProcessor::EventProcessor(const EventOptions& options, EventProcessorSetup setup)
    : _options(options.Snapshot()), _threadId(std::this_thread::get_id()) {
    _transport = setup.transport;
    if (!_transport)
        _transport = std::make_shared<WebRequestTransport>(*_options.Endpoint(), _options.RequestTimeoutSeconds(),
                                                           _options.ApiKey());
    _clock = setup.clock ? std::move(setup.clock) : StopwatchSeconds;
    _utcNow = setup.utcNow ? std::move(setup.utcNow) : WallClockMs;
    double initial = _options.InitialRetrySeconds();
    _retryDelay = _sessionBackoff.delay = _deviceBackoff.delay = _countryBackoff.delay = _persistenceBackoff.delay =
        initial;
    _flushAt = _clock() + _options.FlushIntervalSeconds();
    _userProperties = JsonFields::Empty();
    Initialize(setup);
}

// Disposes the store but saves nothing: events still in _buffer are lost unless Dispose or a
// suspension ran first.
EventProcessor::~EventProcessor() {
    if (_store) _store->Dispose();
}

// Opens the store, then builds the state in dependent steps: stored properties, the client's own
// members, the user id, the first-open time, country and device, and sessions last, because the
// first session event already carries all the others.
void EventProcessor::Initialize(EventProcessorSetup& setup) {
    _readInstallTime = std::move(setup.readInstallTime);
    _readDeviceProperties = std::move(setup.readDeviceProperties);
    _sessions = setup.initializeSessions;
    std::optional<LegacyState> legacy;
    LegacyStateMigration::Reader readLegacy = std::move(setup.readLegacyState);
    _store = std::move(setup.store);
    if (!_store) {
        std::string folder = _options.StorageDirectory().value_or("");
        if (folder.empty()) {
            if (!Host::HasCurrent()) throw ArgumentError("The event queue needs a storage folder.", "options");
            folder = DefaultDirectory(Host::Current().DataFolder(), *_options.Endpoint());
        }
        // Whether the folder is new has to be settled before the DiskQueue is constructed on it.
        if (!std::filesystem::exists(folder)) {
            // A new folder: what an older client knew is read once, now.
            if (readLegacy) legacy = readLegacy();
            readLegacy = nullptr;
            // The install time is read once here and replaced by a function that returns the same
            // answer, so later callers cannot see a different value. It is skipped when the legacy
            // state already supplies a first open.
            if (_readInstallTime && !(legacy && legacy->HasFirstOpen())) {
                auto installed = _readInstallTime();
                _readInstallTime = [installed] { return installed; };
            }
        }
        _store = std::make_unique<DiskQueue>(folder, _options.MaxDiskBytes(), _options.MaxDiskFiles(),
                                             _options.MaxUserPropertiesBytes(), std::move(setup.queueFaults));
    }
    try {
        _userProperties = JsonFields::Load(_store->ReadUserProperties());
        MigrateLanguageProperty();
        std::optional<int64_t> storedFirstOpen;
        if (_readInstallTime) storedFirstOpen = _store->ReadFirstOpenTimestamp();
        std::optional<std::string> sessionText;
        if (_sessions) sessionText = _store->ReadSession();
        // In an existing folder, or with a store passed in, the legacy state is read only if the
        // user id, the first-open time or the session is missing. For a new folder readLegacy was
        // cleared above, so it is not read twice.
        if (readLegacy) {
            bool missingUser = IsBlank(GetUserPseudoId());
            bool missingFirstOpen = _readInstallTime && !storedFirstOpen;
            bool missingSession = _sessions && !sessionText;
            if (missingUser || missingFirstOpen || missingSession) legacy = readLegacy();
        }
        if (setup.initializeSdkProperties) {
            std::string platform(PlatformProperties::Name(setup.runtimePlatform));
            _sdkProperties = JsonFields::Capture(EventValues{{"sdk_ver", std::string(SdkInfo::kVersion)},
                                                             {"sdk_ver_num", SdkInfo::VersionNumber()},
                                                             {"platform", platform},
                                                             {"app_platform", platform}},
                                                 kOwnPropertiesBytes);
            SetUserProperties(*_sdkProperties);
        }
        if (auto initial = _options.CapturedInitialUserProperties()) SetUserProperties(*initial);
        // Runs after the initial properties are merged, so an id that is already present is kept.
        // Otherwise a legacy id is adopted before a random one is made.
        if ((setup.initializeUserPseudoId || _sessions) && IsBlank(GetUserPseudoId())) {
            std::string id = legacy && legacy->userId ? *legacy->userId : "qz-" + Guid::NewRandom().ToStringD();
            SetOneProperty("user_pseudo_id", Json(id), kOwnPropertiesBytes);
        }
        if (_readInstallTime) InitializeFirstOpenTime(storedFirstOpen, legacy);
        if (setup.initializeCountryProperties) {
            // Placeholders until a code is known. They are set in memory without a write of their
            // own.
            _userProperties = _userProperties->Update(
                *JsonFields::Capture(EventValues{{"geo.country", "__"}, {"country", "__"}}, kOwnPropertiesBytes));
            _countryCodeReadPending = true;
            UpdateCountryCode(_clock());
        }
        RefreshDeviceProperties();
        if (_sessions) {
            StartSessions(sessionText, legacy);
        } else if (_readInstallTime) {
            InitializeFirstOpen();
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the store has to
        // be disposed here.
        _store->Dispose();
        _store.reset();
        throw;
    }
}

// Settles the time in the order stored, legacy, selected. _firstOpenCached records whether it was
// already known, in which case InitializeFirstOpen sends no "first_open". A time of -1 means
// unknown: "install_day" then gets an empty Json instead of a date.
void EventProcessor::InitializeFirstOpenTime(const std::optional<int64_t>& stored,
                                             const std::optional<LegacyState>& legacy) {
    int64_t time;
    if (stored || !legacy) {
        _firstOpenTimestamp = stored.value_or(0);
        _firstOpenCached = stored.has_value();
        time = stored ? *stored : SelectFirstOpenTimestamp();
    } else if (legacy->firstOpen) {
        _store->WriteFirstOpenTimestamp(*legacy->firstOpen);
        time = *legacy->firstOpen;
        _firstOpenTimestamp = time;
        _firstOpenCached = true;
    } else {
        _firstOpenCached = false;
        _firstOpenTimestamp = 0;
        time = SelectFirstOpenTimestamp();
    }
    _installationTimestamp = time;
    auto date = time == -1 ? std::nullopt : JsonFields::UtcDate(time);
    _installationProperties =
        JsonFields::Capture(EventValues{{"install_day", date ? Json(*date) : Json()}}, kOwnPropertiesBytes);
}

void EventProcessor::CheckOwnThread() const {
    if (std::this_thread::get_id() != _threadId)
        throw InvalidOperationError("Networking and lifecycle calls must use the thread that created the processor.");
}

void EventProcessor::CheckUsable() const {
    if (_disposed) throw ObjectDisposedError("EventProcessor");
}

// Schedules the next try and doubles the delay up to the maximum. With the defaults, failures in a
// row wait 2, 4, 8, 16, 32 and then 60 seconds each.
void EventProcessor::Fail(Backoff& backoff, double now) {
    backoff.retryAt = now + backoff.delay;
    backoff.delay = std::min(_options.MaxRetrySeconds(), backoff.delay * 2);
}

void EventProcessor::Reset(Backoff& backoff) {
    backoff.retryAt = 0;
    backoff.delay = _options.InitialRetrySeconds();
}

// Events.

size_t EventProcessor::ValidateEvent(const std::string& line) const {
    if (line.size() > static_cast<size_t>(_options.MaxBatchBytes()))
        throw ArgumentError("Event exceeds MaxBatchBytes.", "values");
    return line.size();
}

// Builds the line twice. The first, with engagement 0, rejects an oversized event before any
// session state changes; the second is made after UpdateSession, so it carries the properties of a
// session that this very event may have started.
void EventProcessor::Track(const JsonFields& data, int64_t timestamp, bool durable) {
    std::lock_guard lock(_gate);
    CheckUsable();
    ValidateEvent(data.EventLine(*_userProperties, timestamp, 0, _installationTimestamp));
    int64_t now = _utcNow();
    if (_sessions) {
        ApplyFocusChanges();
        UpdateSession(now, true, std::nullopt, false);
    }
    int64_t engagementNow = ReadEngagementClock();
    std::string line =
        data.EventLine(*_userProperties, timestamp, EngagementTime(engagementNow), _installationTimestamp);
    size_t bytes = ValidateEvent(line);
    // Only the owner thread in the foreground may leave an event in memory. Otherwise Persist
    // first writes what is buffered, so that earlier events reach the store before this one.
    if (!durable && !_isSuspended && std::this_thread::get_id() == _threadId) {
        AddToBuffer(std::move(line), bytes);
    } else {
        Persist();
        _store->Append(line);
    }
    // Reached only once the event is buffered or stored; a throw above leaves the activity time
    // and the engagement uncommitted.
    RecordSessionActivity(now);
    CommitEngagement(engagementNow);
}

// Expects a line that passed ValidateEvent, so that it fits into an empty buffer. The buffer is
// written out first if the line would overfill it: with the default limit, 262000 bytes held plus
// 200 new ones exceed 262144. If that write throws, the new line is not added.
void EventProcessor::AddToBuffer(std::string line, size_t bytes) {
    if (_buffer.size() >= static_cast<size_t>(_options.MaxBatchEvents()) ||
        _bufferBytes + bytes > static_cast<size_t>(_options.MaxBatchBytes()))
        PersistEvents();
    // The flush interval counts from the first event in the buffer, so later events do not push it
    // back.
    if (_buffer.empty()) _flushAt = _clock() + _options.FlushIntervalSeconds();
    _buffer.push_back(std::move(line));
    _bufferBytes += bytes;
}

bool EventProcessor::BufferReady(double now) const {
    return !_buffer.empty() && (_flushRequested || _buffer.size() >= static_cast<size_t>(_options.MaxBatchEvents()) ||
                                _bufferBytes >= static_cast<size_t>(_options.MaxBatchBytes()) || now >= _flushAt);
}

// Drops the lines, so callers must already hold them elsewhere: in _activeBody or in the store.
void EventProcessor::ClearBuffer() {
    _buffer.clear();
    _bufferBytes = 0;
    _flushRequested = false;
    Reset(_persistenceBackoff);
}

// Adds no separator between lines, so the result is exactly _bufferBytes long.
std::string EventProcessor::JoinBuffer() const {
    std::string body;
    body.reserve(_bufferBytes);
    for (const std::string& line : _buffer) body += line;
    return body;
}

// Sending.

void EventProcessor::Tick() {
    CheckOwnThread();
    std::lock_guard lock(_gate);
    CheckUsable();
    double now = _clock();
    // Session work comes first, so that a due "session_end" or focus event is handled before this
    // tick sends.
    TryUpdateSession(now);
    if (!_isSuspended) {
        UpdateCountryCode(now);
        UpdateDeviceProperties(now);
    }
    // _workAt holds back the whole of SendStep after an unexpected exception, whereas _sendAt
    // holds back only the start of the next request.
    if (now >= _workAt) {
        try {
            SendStep(now);
        } catch (...) {
            _lastError = ErrorMessage(std::current_exception());
            _sendAt = _workAt = now + _retryDelay;
            _retryDelay = std::min(_options.MaxRetrySeconds(), _retryDelay * 2);
        }
    }
    if (!_isSuspended || now >= _sessionBackoff.retryAt) TryPersistPending(now);
}

// One step of the send state machine. A running request is polled, a finished one resolved, and
// then the next batch is started in the same call if one is due. Pending means that no request is
// running, Retry and Retire that an outcome still has to be applied.
void EventProcessor::SendStep(double now) {
    if (_activeState == ActiveState::Sending) {
        bool done;
        try {
            done = _request->IsDone();
        } catch (...) {
            // A request that cannot be polled is given up: the state stays Retire through the
            // throw, and the next SendStep drops the batch.
            _activeState = ActiveState::Retire;
            throw;
        }
        if (!done && !_isSuspended) return;
        CaptureOutcome();
    }
    if (_activeState != ActiveState::Pending) {
        try {
            ResolveOutcome(now);
        } catch (...) {
            StopRequest();
            throw;
        }
        StopRequest();
    }
    if (_isSuspended) return;
    std::optional<std::string> excluded = _session.pendingId;
    // The active batch is also on disk here, so the memory copy can be forgotten. This happens
    // when a ready buffer should go first or when the store now puts another batch in front.
    if (_activeId && (BufferReady(now) || _store->Peek(excluded) != _activeId)) {
        _activeBody.reset();
        _activeId.reset();
        _reservedId.reset();
    }
    // A ready buffer goes straight to the transport without touching the disk, ahead of stored
    // batches. Its id is reserved now, so that if it must be saved later it keeps its place before
    // batches appended in the meantime.
    if (!_activeBody && now >= _sendAt && BufferReady(now)) {
        _reservedId = _store->ReserveId();
        _activeBody = JoinBuffer();
        ClearBuffer();
    }
    if (!_activeBody && now >= _sendAt) {
        _activeId = _store->Peek(excluded);
        if (_activeId) _activeBody = _store->Read(*_activeId);
    }
    if (now < _sendAt || !_activeBody) return;
    // Comes before the state change: if it throws, the batch is still Pending and nothing has been
    // sent.
    if (_activeId) _store->BeginAttempt(*_activeId);
    _activeState = ActiveState::Sending;
    try {
        _request = _transport->Send(*_activeBody);
    } catch (const RequestNotStartedException& e) {
        _lastError = e.what();
        _activeState = ActiveState::Retry;
        ResolveOutcome(now);
    } catch (...) {
        // Only RequestNotStartedException shows that nothing went out. After any other exception
        // the batch is retired, so it is not sent a second time.
        _lastError = ErrorMessage(std::current_exception());
        _activeState = ActiveState::Retire;
        ResolveOutcome(now);
    }
}

// Turns the request's answer into Retry or Retire. Retire covers success as well as failures that
// must not be repeated. During a suspension it may run before the request is done, so the country
// code is read only from a finished one.
void EventProcessor::CaptureOutcome() {
    _activeState = _request->CanRetry() ? ActiveState::Retry : ActiveState::Retire;
    if (!_request->Succeeded()) {
        _lastError = _request->Error();
        return;
    }
    _lastError.reset();
    if (!_request->IsDone() || _cachedCountryCode || _pendingCountryCode) return;
    try {
        if (auto code = WebRequestTransport::ValidCountryCode(_request->CountryCode())) {
            // Resetting the backoff clears retryAt, so the call below tries to store the code at
            // once. An exception in this block is recorded and leaves the batch's outcome alone.
            _pendingCountryCode = code;
            Reset(_countryBackoff);
            UpdateCountryCode(_clock());
        }
    } catch (...) {
        _countryCodeError = ErrorMessage(std::current_exception());
    }
}

// Retire deletes the stored copy and lets the next batch go at once. Retry makes sure the batch is
// on disk, waits, and then forgets the memory copy; the batch is later read back from the store.
// Pending and Sending are left as they are.
void EventProcessor::ResolveOutcome(double now) {
    if (_activeState == ActiveState::Retire) {
        if (_activeId) _store->Delete(*_activeId);  // a batch taken from the buffer has nothing on disk
        _retryDelay = _options.InitialRetrySeconds();
        _sendAt = 0;
    } else if (_activeState == ActiveState::Retry) {
        if (_activeId) _store->Retry(*_activeId);
        // SaveActive works only in the Pending state, so this must come first. If the save throws,
        // the body stays in memory and can be sent from there.
        _activeState = ActiveState::Pending;
        SaveActive();
        _sendAt = now + _retryDelay;
        _retryDelay = std::min(_options.MaxRetrySeconds(), _retryDelay * 2);
    } else {
        return;
    }
    _activeBody.reset();
    _activeId.reset();
    _reservedId.reset();
    _activeState = ActiveState::Pending;
}

void EventProcessor::StopRequest() {
    // The member is emptied before Dispose is called, so a request whose Dispose throws is not
    // disposed again.
    auto request = std::move(_request);
    _request.reset();
    if (request) request->Dispose();
}

void EventProcessor::Flush() {
    CheckOwnThread();
    std::lock_guard lock(_gate);
    CheckUsable();
    // Makes a part-filled buffer count as ready. Flush does not wait for a result: if a request is
    // already running or waiting to retry, the Tick below writes the buffer to disk instead.
    _flushRequested = !_buffer.empty();
    Tick();
}

// Persistence.

void EventProcessor::SaveActive() {
    // Writes a batch that exists only in memory, under the id reserved for it. A body in the
    // Sending state is skipped, since its outcome is still open.
    if (_activeState == ActiveState::Pending && _activeBody && !_activeId)
        _activeId = _store->Append(*_activeBody, _reservedId);
}

void EventProcessor::SaveBuffer() {
    if (_buffer.empty()) return;
    _store->Append(JoinBuffer());
    ClearBuffer();
}

// Tries all three writes even if one fails, then rethrows the first error. The active batch goes
// before the buffer because it holds the older events. The backoff and the error are cleared only
// when everything succeeded.
void EventProcessor::PersistEvents() {
    std::exception_ptr first;
    auto attempt = [&](auto&& step) {
        try {
            step();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    };
    if (_sessionDirty) attempt([&] { SaveSession(_session); });
    attempt([&] { SaveActive(); });
    attempt([&] { SaveBuffer(); });
    if (first) std::rethrow_exception(first);
    Reset(_persistenceBackoff);
    _persistenceError.reset();
}

// Focus changes are applied first because they may add events to the buffer. A failure there does
// not stop the events already held from being written.
void EventProcessor::Persist() {
    std::lock_guard lock(_gate);
    CheckUsable();
    std::exception_ptr first;
    try {
        ApplyFocusChanges();
    } catch (...) {
        first = std::current_exception();
    }
    try {
        PersistEvents();
    } catch (...) {
        if (!first) first = std::current_exception();
    }
    if (first) std::rethrow_exception(first);
}

void EventProcessor::TryPersistPending(double now) {
    if (_buffer.empty() && !_activeBody && !_sessionDirty) {
        Reset(_persistenceBackoff);
        return;
    }
    if (now < _persistenceBackoff.retryAt) return;
    try {
        if (!_isSuspended) {
            // A buffer still ready at this point was not taken by SendStep, for example because a
            // request is running. It goes to disk rather than wait in memory.
            if (BufferReady(now)) SaveBuffer();
        } else {
            PersistEvents();
        }
    } catch (...) {
        _persistenceError = ErrorMessage(std::current_exception());
        Fail(_persistenceBackoff, now);
    }
}

// Suspension and disposal.

void EventProcessor::SetSuspended(bool suspended) {
    CheckOwnThread();
    std::lock_guard lock(_gate);
    CheckUsable();
    if (suspended != _isSuspended && _sessions) {
        // A full queue leaves the client suspended, whichever way the change went, and the change
        // is not recorded. Tick keeps trying to work the queue off.
        if (_focusChanges.size() >= static_cast<size_t>(_options.MaxPendingOperations())) {
            _isSuspended = true;
            throw FocusChangeLimitException();
        }
        // Both clocks are read now, so the change keeps its true time even if it is applied much
        // later.
        _focusChanges.push_back({_utcNow(), ReadEngagementClock(), suspended, false});
    }
    if (suspended) {
        if (!_sessions) {
            _engagementAt.reset();
            _engagementSuspended = true;
        }
        _isSuspended = true;
        std::exception_ptr first;
        try {
            // A request still running is judged by what it reports at this moment: the batch is
            // either saved for a retry or retired. Each step below runs even if an earlier one
            // threw, and the first error is rethrown.
            if (_activeState == ActiveState::Sending) CaptureOutcome();
            ResolveOutcome(_clock());
        } catch (...) {
            first = std::current_exception();
        }
        try {
            Persist();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
        try {
            StopRequest();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
        if (first) std::rethrow_exception(first);
    } else if (_isSuspended) {
        if (!_sessions) {
            _engagementAt = ReadEngagementClock();
            _engagementSuspended = false;
        }
        _isSuspended = false;
        // Returning to the foreground cancels any waiting time for sending.
        _sendAt = _workAt = 0;
        _flushRequested = !_buffer.empty();
        RefreshDeviceProperties();
        TryUpdateSession(_clock());
        // Set again because TryUpdateSession may have added a focus event to the buffer, or
        // written the buffer out and cleared the request.
        _flushRequested = !_buffer.empty();
    }
}

// Suspends first, which settles the request and writes everything out. _disposed is set only
// afterwards, because SetSuspended would otherwise be refused by CheckUsable. A second call does
// nothing.
void EventProcessor::Dispose() {
    CheckOwnThread();
    std::lock_guard lock(_gate);
    if (_disposed) return;
    std::exception_ptr first;
    try {
        SetSuspended(true);
    } catch (...) {
        first = std::current_exception();
    }
    _disposed = true;
    try {
        StopRequest();
    } catch (...) {
        if (!first) first = std::current_exception();
    }
    if (_store) _store->Dispose();
    if (first) std::rethrow_exception(first);
}

// User properties.

void EventProcessor::SetUserProperties(const JsonFields& update) {
    std::lock_guard lock(_gate);
    CheckUsable();
    if (update.Items().empty()) return;
    JsonFieldsPtr merged = _userProperties->Update(update);
    // The client's own members cannot be overwritten by the application.
    if (_sdkProperties) merged = merged->Update(*_sdkProperties);
    if (_installationProperties) merged = merged->Update(*_installationProperties);
    if (_session.number > 0) merged = merged->Update(*_session.Properties());
    std::string json = merged->JsonText();
    // The limit applies to the merged whole, not just to the update.
    JsonFields::CheckSize(json, static_cast<size_t>(_options.MaxUserPropertiesBytes()));
    if (merged == _userProperties || json == _userProperties->JsonText()) return;
    // Written before the member changes, so a failed write leaves memory and disk in agreement.
    _store->WriteUserProperties(json);
    _userProperties = std::move(merged);
}

void EventProcessor::SetOneProperty(std::string_view key, const Json& value, size_t maxBytes) {
    SetUserProperties(*JsonFields::Capture(EventValues{{std::string(key), value}}, maxBytes));
}

// Treats the array as a set. Adding "b" to ["a"] gives ["a","b"], and adding it again changes
// nothing. Removal erases every equal entry, and a list that becomes empty is set to an empty
// Json, not an empty array.
void EventProcessor::UpdateArrayProperty(const std::string& key, const std::string& value, bool add) {
    std::lock_guard lock(_gate);
    CheckUsable();
    std::vector<std::string> list = _userProperties->GetStringArray(key);
    bool present = std::find(list.begin(), list.end(), value) != list.end();
    if (add == present) return;
    if (add) {
        list.push_back(value);
    } else {
        std::erase(list, value);
    }
    Json array = Json::MakeArray();
    for (const std::string& item : list) array.Push(item);
    SetOneProperty(key, list.empty() ? Json() : array, static_cast<size_t>(_options.MaxUserPropertiesBytes()));
}

// Moves the value of "device.language" to "device.user_default_language" unless that member
// already exists, in which case its value wins. The old member is removed either way, so later
// starts return at once.
void EventProcessor::MigrateLanguageProperty() {
    const JsonFields::Member* old = _userProperties->Find("device.language");
    if (!old) return;
    auto text = _userProperties->GetString("device.language");
    JsonFieldsPtr migrated = _userProperties->Remove("device.language");
    if (!migrated->ContainsKey("device.user_default_language")) {
        auto added = JsonFields::Capture(EventValues{{"device.user_default_language", text ? Json(*text) : Json()}},
                                         kOwnPropertiesBytes);
        migrated = migrated->Update(*added);
    }
    std::string json = migrated->JsonText();
    JsonFields::CheckSize(json, static_cast<size_t>(_options.MaxUserPropertiesBytes()));
    _store->WriteUserProperties(json);
    _userProperties = std::move(migrated);
}

// A valid code in the store wins over one just received. Without it the received code is written
// first and cached only if that worked; on failure it stays pending for the next try.
void EventProcessor::UpdateCountryCode(double now) {
    if (!(_countryCodeReadPending || _pendingCountryCode) || now < _countryBackoff.retryAt) return;
    try {
        auto code = WebRequestTransport::ValidCountryCode(_store->ReadCountryCode());
        if (!code && _pendingCountryCode) {
            code = _pendingCountryCode;
            _store->WriteCountryCode(*code);
        }
        if (code) {
            _userProperties =
                _userProperties->Update(*JsonFields::Capture(EventValues{{"geo.country", *code}}, kOwnPropertiesBytes));
            _cachedCountryCode = code;
            _pendingCountryCode.reset();
        }
        _countryCodeReadPending = false;
        _countryCodeError.reset();
        Reset(_countryBackoff);
    } catch (...) {
        _countryCodeError = ErrorMessage(std::current_exception());
        Fail(_countryBackoff, now);
    }
}

// Clears the waiting time, so a refresh is tried immediately. If it fails it stays pending and
// Tick repeats it after the backoff.
void EventProcessor::RefreshDeviceProperties() {
    CheckOwnThread();
    std::lock_guard lock(_gate);
    CheckUsable();
    if (!_readDeviceProperties && !_installationProperties) return;
    _deviceBackoff.retryAt = 0;
    _devicePropertiesRefreshPending = true;
    UpdateDeviceProperties(_clock());
}

// Only replaces the reader. Its values appear at the next refresh.
void EventProcessor::SetDeviceReader(DeviceProperties::Reader read) {
    std::lock_guard lock(_gate);
    CheckUsable();
    _readDeviceProperties = std::move(read);
}

void EventProcessor::UpdateDeviceProperties(double now) {
    if (!_devicePropertiesRefreshPending || now < _deviceBackoff.retryAt) return;
    try {
        if (_installationProperties) SetUserProperties(*_installationProperties);
        if (_readDeviceProperties)
            SetUserProperties(
                *JsonFields::Capture(_readDeviceProperties(), static_cast<size_t>(_options.MaxUserPropertiesBytes())));
        _devicePropertiesError.reset();
        _devicePropertiesRefreshPending = false;
        Reset(_deviceBackoff);
    } catch (...) {
        _devicePropertiesError = ErrorMessage(std::current_exception());
        Fail(_deviceBackoff, now);
    }
}

// Reads. Only the plain fields stay readable after Dispose.

std::string EventProcessor::GetCountry() const {
    std::lock_guard lock(_gate);
    CheckUsable();
    if (_cachedCountryCode) return *_cachedCountryCode;
    if (_pendingCountryCode) return *_pendingCountryCode;
    return "__";
}

std::optional<std::string> EventProcessor::GetUserProperty(std::string_view key) const {
    std::lock_guard lock(_gate);
    CheckUsable();
    return _userProperties->GetString(key);
}

std::optional<std::string> EventProcessor::LastError() const {
    std::lock_guard lock(_gate);
    // The order is the priority: a sending error hides the others, then come persistence, session,
    // country and device errors.
    for (const auto* error :
         {&_lastError, &_persistenceError, &_sessionError, &_countryCodeError, &_devicePropertiesError})
        if (*error) return *error;
    return std::nullopt;
}

int32_t EventProcessor::BufferedEventCount() const {
    std::lock_guard lock(_gate);
    return static_cast<int32_t>(_buffer.size());
}

JsonFieldsPtr EventProcessor::UserProperties() const {
    std::lock_guard lock(_gate);
    return _userProperties;
}

int64_t EventProcessor::FirstOpenTimestamp() const {
    std::lock_guard lock(_gate);
    return _firstOpenTimestamp;
}

bool EventProcessor::IsSuspended() const {
    std::lock_guard lock(_gate);
    return _isSuspended;
}

// Sessions, focus events, engagement and first open.

int64_t EventProcessor::ReadEngagementClock() const {
    // Whole milliseconds, rounded down: 1.2347 seconds reads as 1234. The result never falls below
    // _engagementAt, and a clock that is not finite yields that last mark, or INT64_MIN if there
    // is none.
    double seconds = _clock();
    int64_t reading = std::isfinite(seconds) ? static_cast<int64_t>(std::floor(seconds * 1000)) : INT64_MIN;
    return std::max(_engagementAt.value_or(INT64_MIN), reading);
}

int64_t EventProcessor::EngagementTime(int64_t now) const {
    if (_engagementSuspended || !_engagementAt) return 0;
    return std::max<int64_t>(0, now - *_engagementAt);
}

// Moves the last activity forward only, and marks the session dirty instead of writing it for
// every event.
void EventProcessor::RecordSessionActivity(int64_t timestamp) {
    if (!_sessions || _session.number == 0 || _session.lastActivity >= timestamp) return;
    _session.lastActivity = timestamp;
    _sessionDirty = true;
}

// Takes its argument by value because callers pass _session itself. The write comes first, so a
// failure leaves the old state, still dirty if it was, for another try.
void EventProcessor::SaveSession(SessionState next) {
    _store->WriteSession(next.JsonText());
    _session = std::move(next);
    _sessionDirty = false;
    _sessionCheckpointAt = _clock() + _options.FlushIntervalSeconds();
    ClearSessionError();
    _userProperties = _userProperties->Update(*_session.Properties());
}

// The error stands as long as session work remains: an unsaved change, a queued focus change or a
// pending event.
void EventProcessor::ClearSessionError() {
    if (_sessionDirty || !_focusChanges.empty() || _session.pendingEvent) return;
    _sessionError.reset();
    Reset(_sessionBackoff);
}

std::string EventProcessor::SessionEventLine(std::string_view name, int64_t timestamp, int64_t engagement,
                                             const JsonFields* extra) const {
    JsonFieldsPtr members = _userProperties;
    if (extra) members = members->Update(*extra);
    members =
        members->Update(*JsonFields::Capture(EventValues{{"event_name", std::string(name)}}, kOwnPropertiesBytes));
    std::string line = members->EventLine(*JsonFields::Empty(), timestamp, engagement, _installationTimestamp);
    ValidateEvent(line);
    return line;
}

// Stores the event under its reserved id before the session forgets it. If the second write fails
// or the process stops in between, the saved session still holds both, and the step is repeated
// with the same id.
void EventProcessor::DrainSessionEvent() {
    if (!_session.pendingEvent) return;
    _store->EnsureSessionEvent(*_session.pendingEvent, *_session.pendingId);
    SessionState settled = _session;
    settled.pendingId.reset();
    settled.pendingEvent.reset();
    SaveSession(std::move(settled));
}

// Changes the session and records its event as one recoverable step: the event travels inside the
// saved session until DrainSessionEvent has stored it. It calls PersistEvents rather than Persist,
// because Persist would apply focus changes again while ApplyFocusChanges still has the current
// one at the front.
void EventProcessor::TransitionSession(SessionState next, std::string_view name, int64_t timestamp,
                                       int64_t engagementNow, bool resuming) {
    // A starting session has no engagement yet, and time before a return was spent in the
    // background. Otherwise the time is capped at the session timeout.
    int64_t engagement =
        resuming || next.active ? 0 : std::min<int64_t>(EngagementTime(engagementNow), SessionState::kTimeoutMs);
    JsonFieldsPtr properties = next.Properties();
    next.pendingEvent = SessionEventLine(name, timestamp, engagement, properties.get());
    // Everything held in memory goes to disk first, so that every earlier event gets a lower batch id.
    PersistEvents();
    next.pendingId = _store->ReserveId();
    SaveSession(std::move(next));
    CommitEngagement(engagementNow);
    DrainSessionEvent();
}

// Ends a session that has timed out and, if there is activity, starts the next one. An event after
// a long pause thus yields "session_end" and "session_start" in one call; without activity a
// session can only end.
void EventProcessor::UpdateSession(int64_t utcNow, bool activity, std::optional<int64_t> engagementTime,
                                   bool resuming) {
    int64_t engagementNow = engagementTime ? *engagementTime : ReadEngagementClock();
    // A session has room for one pending event, so the old one must be settled before a transition
    // replaces it.
    DrainSessionEvent();
    if (_session.active && utcNow >= _session.lastActivity + SessionState::kTimeoutMs) {
        SessionState ended = _session;
        ended.active = false;
        // The end is dated 30 minutes after the last activity, not when it was noticed.
        TransitionSession(std::move(ended), "session_end", _session.lastActivity + SessionState::kTimeoutMs,
                          engagementNow, resuming);
    }
    if (activity && !_session.active) {
        if (_session.number == INT64_MAX) throw OverflowError("Arithmetic operation resulted in an overflow.");
        SessionState started;
        started.id = GetUserPseudoId().value_or("") + ":" + std::to_string(utcNow);
        started.number = _session.number + 1;
        started.lastActivity = utcNow;
        started.active = true;
        TransitionSession(std::move(started), "session_start", utcNow, engagementNow, resuming);
    }
    // Follows "session_start", so that "first_open" carries the new session's properties. The flag
    // drops only after success, so a failure is retried.
    if (_firstOpenPending) {
        InitializeFirstOpen();
        _firstOpenPending = false;
    }
    ClearSessionError();
}

// Applies queued changes oldest first. An entry is removed only when it has been handled
// completely; if anything throws, it stays at the front for the next call.
void EventProcessor::ApplyFocusChanges() {
    while (!_focusChanges.empty()) {
        FocusChange entry = _focusChanges.front();
        // A return to the foreground counts as activity and may start a session, whereas a
        // suspension may only end one that has timed out.
        UpdateSession(entry.timestamp, !entry.suspended, entry.engagementTime, !entry.suspended);
        if (!entry.startup) {
            int64_t engagement = entry.suspended && _session.active ? EngagementTime(entry.engagementTime) : 0;
            std::string line = SessionEventLine(entry.suspended ? "app_focus_end" : "app_focus_start", entry.timestamp,
                                                engagement, nullptr);
            size_t bytes = line.size();
            AddToBuffer(std::move(line), bytes);
        }
        if (_session.active) RecordSessionActivity(entry.timestamp);
        CommitEngagement(entry.engagementTime);
        _engagementSuspended = entry.suspended;
        _focusChanges.pop_front();
        ClearSessionError();
    }
}

void EventProcessor::TryUpdateSession(double now) {
    if (!_sessions || now < _sessionBackoff.retryAt) return;
    try {
        ApplyFocusChanges();
        UpdateSession(_utcNow(), false, std::nullopt, false);
        // Activity alone is saved here no sooner than one flush interval after the last save,
        // which keeps frequent events from causing a write each.
        if (now >= _sessionCheckpointAt && _sessionDirty) SaveSession(_session);
    } catch (const InvalidDataError&) {
        // Invalid data is passed on to the caller, while other errors are recorded and retried
        // after the backoff.
        throw;
    } catch (...) {
        _sessionError = ErrorMessage(std::current_exception());
        Fail(_sessionBackoff, now);
    }
}

void EventProcessor::StartSessions(const std::optional<std::string>& sessionText,
                                   const std::optional<LegacyState>& legacy) {
    _session = SessionState::Load(sessionText);
    // Carries the old numbering on: with a legacy session number of 7, the next session started is
    // 8.
    if (!sessionText && legacy && legacy->sessionNumber > 0) {
        SessionState adopted;
        adopted.id = GetUserPseudoId().value_or("") + ":legacy";
        adopted.number = legacy->sessionNumber;
        SaveSession(std::move(adopted));
    }
    if (_session.number > 0) _userProperties = _userProperties->Update(*_session.Properties());
    _firstOpenPending = static_cast<bool>(_readInstallTime);
    // Start-up counts as a return to the foreground, without an "app_focus_start".
    _focusChanges.push_back({_utcNow(), ReadEngagementClock(), false, true});
    TryUpdateSession(_clock());
}

// Returns the install time only if it is -1 or more than 48 hours old; at exactly 48 hours, and
// for zero, a future time or none, the current time is used.
int64_t EventProcessor::SelectFirstOpenTimestamp() {
    int64_t now = _utcNow();
    std::optional<int64_t> installed = _readInstallTime ? _readInstallTime() : std::nullopt;
    // An install older than two days keeps its time; a recent one is this first start.
    if (installed && (*installed == -1 || (*installed > 0 && *installed < now - kRecentInstallMs))) return *installed;
    return now;
}

// Sends "first_open" once, dated with the chosen time. A time that was already known brings no
// event, and an unknown one is stored as -1 without an event. _firstOpenTimestamp changes only
// after the store has accepted the result.
void EventProcessor::InitializeFirstOpen() {
    int64_t ts = _installationTimestamp.value_or(-1);
    if (_firstOpenCached) {
        if (ts == -1) _store->WriteFirstOpenTimestamp(-1);
        return;
    }
    if (ts == -1) {
        _store->WriteFirstOpenTimestamp(-1);
    } else {
        int64_t engagementReading = ReadEngagementClock();
        JsonFieldsPtr members = _userProperties->Update(*JsonFields::Capture(
            EventValues{{"event_name", "first_open"}, {"first_open_timestamp", ts}}, kOwnPropertiesBytes));
        std::string line = members->EventLine(*JsonFields::Empty(), ts, 0, ts);
        if (line.size() > static_cast<size_t>(_options.MaxBatchBytes()))
            throw ArgumentError("First-open event exceeds MaxBatchBytes.", "values");
        _store->WriteFirstOpen(line);
        // Engagement starts to count here unless a session event has already started it.
        if (!_engagementAt) _engagementAt = engagementReading;
    }
    _firstOpenTimestamp = ts;
}

}  // namespace lf
