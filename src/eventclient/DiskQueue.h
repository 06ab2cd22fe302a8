#pragma once
// The durable store of the event client: batches of event lines as files in one folder, each batch pending,
// being sent or being written, beside the first-open, user-property, session and country records. Opening a
// folder recovers it after a crash: half-written files go, batches that were in flight are dropped (delivery
// is at most once) and torn tails are cut at the last whole line. Two lock files keep every other queue out of
// the folder, in this process and in others. Used only on the client's storage thread.
#include <cstdint>
#include <map>
#include <string>

#include "eventclient/IEventStore.h"
#include "eventclient/QueueFolder.h"

namespace lf {

class DiskQueue : public IEventStore {
public:
    static constexpr int32_t kMaxBatchBytes = 1048576;
    static constexpr const char* kFirstOpenId = "00000000000000000000.ndjson";
    static constexpr int64_t kMaxSessionBytes = 6 * 1048576 + 4096;

    // Opens or creates the folder, takes its locks and recovers it. Throws IoError when another queue holds
    // the folder, InvalidDataError when its records conflict (the files stay as they were).
    DiskQueue(const std::string& directory, int64_t maxBytes, int32_t maxFiles, int32_t maxPropertiesBytes,
              QueueFolder::FaultHook faults = {});
    ~DiskQueue() override;

    std::string ReserveId() override;
    std::string Append(std::string_view ndjson, const std::optional<std::string>& id = std::nullopt) override;
    std::optional<std::string> Peek(const std::optional<std::string>& excludedId) override;
    std::string Read(const std::string& id) override;
    void BeginAttempt(const std::string& id) override;
    void Retry(const std::string& id) override;
    void Delete(const std::string& id) override;
    std::string ReadUserProperties() override;
    void WriteUserProperties(std::string_view json) override;
    std::optional<std::string> ReadCountryCode() override;
    void WriteCountryCode(std::string_view code) override;
    std::optional<int64_t> ReadFirstOpenTimestamp() override;
    void WriteFirstOpen(std::string_view line) override;
    void WriteFirstOpenTimestamp(int64_t timestamp) override;
    std::optional<std::string> ReadSession() override;
    void WriteSession(std::string_view json) override;
    void EnsureSessionEvent(std::string_view line, const std::string& id) override;
    void Dispose() override;

    // The batch number of an id ("00000000000000000042.ndjson" is 42); IoError unless exactly that form.
    static int64_t ParseBatchId(std::string_view id);
    static std::string BatchId(int64_t number);

    int64_t UsedBytes() const { return _usedBytes; }
    size_t BatchCount() const { return _files.size(); }
    const std::string& Directory() const { return _directory; }

private:
    static std::string PendingName(std::string_view id);
    static std::string SendingName(std::string_view id);
    void TakeLeases();
    void Recover();
    void RecoverFirstOpen(bool pending, bool sending);
    void RecoverBatch(const std::string& name);
    void WriteMetadata(std::string_view name, std::string_view bytes);

    std::string _directory;
    QueueFolder _folder;
    int64_t _maxBytes;
    int32_t _maxFiles;
    int32_t _maxPropertiesBytes;
    int _lease = -1, _processLease = -1;
    std::map<std::string, int64_t> _files;  // pending batches by id, an in-flight one included
    int64_t _usedBytes = 0;
    int64_t _nextId = 0;
};

}  // namespace lf
