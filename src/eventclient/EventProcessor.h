#pragma once
// The core of the event client, on its storage thread: it turns captured events into event lines with the
// user properties and timing members, buffers them, cuts batches by count, size and age, sends one batch at
// a time (the newest work first), deletes it or puts it back with a doubling back-off, keeps the user
// properties, sessions and the first open, and writes everything it holds to disk when suspended.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "eventclient/DeviceProperties.h"
#include "eventclient/EventOptions.h"
#include "eventclient/FirstOpen.h"
#include "eventclient/IEventStore.h"
#include "eventclient/IEventTransport.h"
#include "eventclient/JsonFields.h"
#include "eventclient/LegacyStateMigration.h"
#include "eventclient/PlatformProperties.h"
#include "eventclient/QueueFolder.h"
#include "eventclient/SessionState.h"

namespace lf {

enum class ActiveState { Pending = 0, Sending = 1, Retry = 2, Retire = 3 };

// What the processor is built from besides its options; absent parts are left out of the work.
struct EventProcessorSetup {
    std::unique_ptr<IEventStore> store;  // absent: a DiskQueue in the storage folder
    std::shared_ptr<IEventTransport> transport;
    std::function<double()> clock;    // monotonic seconds
    std::function<int64_t()> utcNow;  // Unix milliseconds
    FirstOpen::InstallTimeReader readInstallTime;
    DeviceProperties::Reader readDeviceProperties;
    bool initializeCountryProperties = false;
    bool initializeUserPseudoId = false;
    bool initializeSessions = false;
    bool initializeSdkProperties = false;
    RuntimePlatform runtimePlatform = PlatformProperties::Current();
    LegacyStateMigration::Reader readLegacyState;
    QueueFolder::FaultHook queueFaults;  // for the DiskQueue made here
};

class EventProcessor {
public:
    EventProcessor(const EventOptions& options, EventProcessorSetup setup);
    ~EventProcessor();
    EventProcessor(const EventProcessor&) = delete;
    EventProcessor& operator=(const EventProcessor&) = delete;

    // The default queue folder of an endpoint under the data folder.
    static std::string DefaultDirectory(const std::string& dataFolder, const std::string& endpoint);

    void Track(const JsonFields& data, int64_t timestamp, bool durable);
    void SetUserProperties(const JsonFields& update);
    void UpdateArrayProperty(const std::string& key, const std::string& value, bool add);
    void RefreshDeviceProperties();
    void SetDeviceReader(DeviceProperties::Reader read);
    void SetSuspended(bool suspended);
    void Persist();
    void Flush();
    void Tick();
    void Dispose();

    std::string GetCountry() const;
    std::optional<std::string> GetDeviceModel() const { return GetUserProperty("device.mobile_model_name"); }
    std::optional<std::string> GetUserPseudoId() const { return GetUserProperty("user_pseudo_id"); }
    std::optional<std::string> GetUserProperty(std::string_view key) const;
    std::optional<std::string> LastError() const;
    int32_t BufferedEventCount() const;
    JsonFieldsPtr UserProperties() const;
    int64_t FirstOpenTimestamp() const;
    bool IsSuspended() const;

private:
    struct FocusChange {
        int64_t timestamp;
        int64_t engagementTime;
        bool suspended;
        bool startup;
    };
    // One doubling back-off: after a failure the next try waits until `retryAt`.
    struct Backoff {
        double retryAt = 0;
        double delay = 0;
    };

    void Initialize(EventProcessorSetup& setup);
    void InitializeFirstOpenTime(const std::optional<int64_t>& stored, const std::optional<LegacyState>& legacy);
    void CheckOwnThread() const;
    void CheckUsable() const;
    void Fail(Backoff& backoff, double now);
    void Reset(Backoff& backoff);

    size_t ValidateEvent(const std::string& line) const;
    bool BufferReady(double now) const;
    void ClearBuffer();
    void AddToBuffer(std::string line, size_t bytes);
    std::string JoinBuffer() const;
    void CaptureOutcome();
    void ResolveOutcome(double now);
    void StopRequest();
    void SendStep(double now);
    void SaveActive();
    void SaveBuffer();
    void PersistEvents();
    void TryPersistPending(double now);
    void MigrateLanguageProperty();
    void UpdateCountryCode(double now);
    void UpdateDeviceProperties(double now);
    void SetOneProperty(std::string_view key, const Json& value, size_t maxBytes);

    // Sessions, focus events, engagement and first open.
    int64_t ReadEngagementClock() const;
    int64_t EngagementTime(int64_t now) const;
    void CommitEngagement(int64_t now) { _engagementAt = now; }
    void RecordSessionActivity(int64_t timestamp);
    void SaveSession(SessionState next);
    void ClearSessionError();
    void DrainSessionEvent();
    void TransitionSession(SessionState next, std::string_view name, int64_t timestamp, int64_t engagementNow,
                           bool resuming);
    void UpdateSession(int64_t utcNow, bool activity, std::optional<int64_t> engagementTime, bool resuming);
    void ApplyFocusChanges();
    void TryUpdateSession(double now);
    void StartSessions(const std::optional<std::string>& sessionText, const std::optional<LegacyState>& legacy);
    int64_t SelectFirstOpenTimestamp();
    void InitializeFirstOpen();
    std::string SessionEventLine(std::string_view name, int64_t timestamp, int64_t engagement,
                                 const JsonFields* extra) const;

    EventOptions _options;
    std::unique_ptr<IEventStore> _store;
    std::shared_ptr<IEventTransport> _transport;
    std::function<double()> _clock;
    std::function<int64_t()> _utcNow;
    std::thread::id _threadId;
    mutable std::recursive_mutex _gate;
    std::vector<std::string> _buffer;
    std::optional<int64_t> _engagementAt;
    bool _engagementSuspended = false;
    JsonFieldsPtr _userProperties;
    JsonFieldsPtr _sdkProperties;
    bool _sessions = false;
    SessionState _session;
    bool _sessionDirty = false;
    double _sessionCheckpointAt = 0;
    std::optional<std::string> _sessionError;
    Backoff _sessionBackoff;
    std::deque<FocusChange> _focusChanges;
    bool _firstOpenPending = false;
    FirstOpen::InstallTimeReader _readInstallTime;
    std::optional<int64_t> _installationTimestamp;
    JsonFieldsPtr _installationProperties;
    bool _firstOpenCached = false;
    DeviceProperties::Reader _readDeviceProperties;
    bool _devicePropertiesRefreshPending = false;
    Backoff _deviceBackoff;
    std::optional<std::string> _devicePropertiesError;
    std::optional<std::string> _cachedCountryCode, _pendingCountryCode;
    bool _countryCodeReadPending = false;
    std::optional<std::string> _countryCodeError;
    Backoff _countryBackoff;
    std::optional<std::string> _lastError;
    std::optional<std::string> _persistenceError;
    Backoff _persistenceBackoff;
    size_t _bufferBytes = 0;
    std::shared_ptr<IEventRequest> _request;
    std::optional<std::string> _activeBody, _activeId, _reservedId;
    ActiveState _activeState = ActiveState::Pending;
    double _flushAt = 0, _sendAt = 0, _workAt = 0, _retryDelay = 0;
    bool _flushRequested = false;
    bool _disposed = false;
    bool _isSuspended = false;
    int64_t _firstOpenTimestamp = 0;
};

}  // namespace lf
