#pragma once
// The event-analytics client. It lives on the main thread and never touches the disk: each call captures its
// values into immutable data, charges it against a bounded queue and hands it to the storage thread, which
// runs the event processor one operation at a time and publishes a snapshot that the main thread reads
// without locks. It pumps the upload transport from the main thread, and switches itself off for good after
// an HTTP 410 by leaving a marker in its folder.
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "eventclient/DeviceProperties.h"
#include "eventclient/EventOptions.h"
#include "eventclient/EventProcessor.h"
#include "eventclient/IEventClient.h"
#include "eventclient/IEventTransport.h"
#include "eventclient/LegacyStateMigration.h"
#include "eventclient/PlatformProperties.h"
#include "eventclient/QueueFolder.h"

namespace lf {

class MainThreadTransport;

// The parts of a client that tests and tools may choose; absent ones take the game's defaults.
struct EventClientSetup {
    using Factory = std::function<std::unique_ptr<EventProcessor>(const EventOptions&, std::shared_ptr<IEventTransport>,
                                                                  std::function<double()>, std::function<int64_t()>)>;

    Factory factory;
    std::shared_ptr<IEventTransport> nativeTransport;
    std::function<double()> clock;    // monotonic seconds
    std::function<int64_t()> utcNow;  // Unix milliseconds
    RuntimePlatform runtimePlatform = PlatformProperties::Current();
    // Where an older client's engine preferences are read; by default the world's key-value store.
    const LegacyPreferences* legacyPreferences = nullptr;
    QueueFolder::FaultHook queueFaults;
};

class EventClient : public IEventClient {
public:
    explicit EventClient(const EventOptions& options);
    EventClient(const EventOptions& options, EventClientSetup setup);
    // Starts closing when that has not happened yet.
    ~EventClient() override;
    EventClient(const EventClient&) = delete;
    EventClient& operator=(const EventClient&) = delete;

    // What the main thread reads of the storage thread's results; replaced whole, never changed.
    struct Snapshot {
        JsonFieldsPtr properties;
        std::optional<std::string> error, model, userId;
        std::string country = "__";
        int64_t firstOpen = 0;
        int32_t buffered = 0;
    };

    std::optional<std::string> LastError() const override;
    int64_t FirstOpenTimestamp() const override;
    WorkTask Ready() const override;
    WorkTask Completion() const override;
    std::optional<std::string> GetDeviceModel() const override;
    std::optional<std::string> GetUserPseudoId() const override;
    std::string GetCountry() const override;
    void Track(const Json& values) override { TrackAsync(values); }
    void Track(const EventValues& values) override { TrackAsync(values); }
    void Track(std::string_view name, const Json& values) override { TrackAsync(name, values); }
    void Track(std::string_view name, const EventValues& values) override { TrackAsync(name, values); }
    WorkTask TrackAsync(const Json& values);
    WorkTask TrackAsync(const EventValues& values);
    WorkTask TrackAsync(std::string_view name, const Json& values);
    WorkTask TrackAsync(std::string_view name, const EventValues& values);
    void SetUserProperties(const Json& values) override { SetUserPropertiesAsync(values); }
    void SetUserProperties(const EventValues& values) override { SetUserPropertiesAsync(values); }
    WorkTask SetUserPropertiesAsync(const Json& values);
    WorkTask SetUserPropertiesAsync(const EventValues& values);
    void AddVariant(const std::string& value) override { UpdateArray("realtime_variants", value, true); }
    void RemoveVariant(const std::string& value) override { UpdateArray("realtime_variants", value, false); }
    void AddSegment(const std::string& value) override { UpdateArray("realtime_segments", value, true); }
    void RemoveSegment(const std::string& value) override { UpdateArray("realtime_segments", value, false); }
    WorkTask UpdateArray(const std::string& key, const std::string& value, bool add);
    void RefreshDeviceProperties() override;
    void Persist() override { PersistAsync(); }
    WorkTask PersistAsync() override;
    void Flush() override;
    void Tick() override;
    void SetSuspended(bool suspended) override;
    void CheckUsable(bool mainThread) const override;
    void Dispose() override;

    const EventOptions& Options() const;
    std::shared_ptr<const Snapshot> CurrentSnapshot() const;

private:
    struct Shared;

    WorkTask TrackCaptured(JsonFieldsPtr data);
    WorkTask Post(std::function<void()> action, int32_t cost, bool reportSuccess, bool barrier,
                  std::optional<double> time = std::nullopt, std::optional<int64_t> utc = std::nullopt);

    std::shared_ptr<Shared> _shared;
    std::thread::id _threadId;
    std::function<double()> _clock;
    std::function<int64_t()> _utcNow;
    std::function<DeviceProperties::Reader()> _captureDevice;
    bool _suspended = false;
    WorkTask _ready = WorkTask::Completed();
};

}  // namespace lf
