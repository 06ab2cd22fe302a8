/*
 * Stores event batches as files whose name prefix tells their state: a batch goes through a
 * writing name to a pending one, is renamed to sending for an upload attempt, and is then deleted
 * or renamed back. The map of sizes and the byte total mirror the pending and in-flight files, so
 * each change on disk needs its match there. Ids are zero-padded numbers, which makes the map's
 * string order the order of age. The first-open record has fixed file names of its own and ends as
 * a marker instead of being removed.
 */
#include "eventclient/DiskQueue.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>

#include "eventclient/EventErrors.h"
#include "eventclient/JsonFields.h"
#include "eventclient/Utf8.h"

namespace lf {
namespace {

// Recover strips this prefix's length from sending names too, so the two must stay equally long.
constexpr std::string_view kPending = "pending-";
constexpr std::string_view kSending = "sending-";
constexpr std::string_view kWriting = "writing-";
constexpr std::string_view kExtension = ".ndjson";
// The first-open names do not end in ".ndjson", which keeps them out of Recover's pass over the
// batches.
constexpr const char* kFirstOpenPending = "first-open-pending.json";
constexpr const char* kFirstOpenSending = "first-open-sending.json";
constexpr const char* kFirstOpenMarker = "first-open.json";
constexpr const char* kUserProperties = "user-properties.json";
constexpr const char* kSession = "session.json";
constexpr const char* kCountryCode = "country-code.txt";
constexpr const char* kLegacyFolder = "legacy";

// Serializes taking and releasing the lock files within the process.
std::mutex& LeaseGate() {
    static std::mutex gate;
    return gate;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size check comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// A random name part for files moved out of the way: 32 hexadecimal digits.
std::string RandomHex32() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    return fmt::format("{:016x}{:016x}", random(), random());
}

int OpenLockFile(const std::filesystem::path& path) {
    // O_CLOEXEC keeps a program started by this process from inheriting the descriptor, which
    // would hold the flock after the queue has closed its own.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw IoError("Could not open " + path.filename().string() + ": " + std::strerror(errno));
    return fd;
}

}  // namespace

// The largest int64_t has 19 digits, so twenty fit every number and comparing ids as strings
// compares their numbers.
std::string DiskQueue::BatchId(int64_t number) { return fmt::format("{:020}.ndjson", number); }

int64_t DiskQueue::ParseBatchId(std::string_view id) {
    auto invalid = [] { return IoError("Invalid cached event batch ID."); };
    if (!EndsWith(id, kExtension)) throw invalid();
    std::string_view digits = id.substr(0, id.size() - kExtension.size());
    if (digits.empty() || digits.size() > 20) throw invalid();
    uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') throw invalid();
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > static_cast<uint64_t>(INT64_MAX)) throw invalid();
    }
    auto number = static_cast<int64_t>(value);
    // Formatting the number again rejects unpadded digits and also values that wrapped past 64
    // bits: 40000000000000000000 wraps to 3106511852580896768, whose id differs. Zero is refused
    // because its id belongs to the first-open record.
    if (number <= 0 || BatchId(number) != id) throw invalid();
    return number;
}

std::string DiskQueue::PendingName(std::string_view id) {
    return id == kFirstOpenId ? std::string(kFirstOpenPending) : std::string(kPending) + std::string(id);
}

std::string DiskQueue::SendingName(std::string_view id) {
    return id == kFirstOpenId ? std::string(kFirstOpenSending) : std::string(kSending) + std::string(id);
}

DiskQueue::DiskQueue(const std::string& directory, int64_t maxBytes, int32_t maxFiles, int32_t maxPropertiesBytes,
                     QueueFolder::FaultHook faults)
    : _directory(std::filesystem::absolute(directory).lexically_normal().string()),
      _folder(_directory, std::move(faults)),
      _maxBytes(maxBytes),
      _maxFiles(maxFiles),
      _maxPropertiesBytes(maxPropertiesBytes) {
    // The destructor does not run when a constructor throws, so the lock files have to be closed
    // here.
    try {
        _folder.CreateFolder();
        TakeLeases();
        Recover();
    } catch (...) {
        Dispose();
        throw;
    }
}

DiskQueue::~DiskQueue() { Dispose(); }

void DiskQueue::TakeLeases() {
    std::lock_guard lock(LeaseGate());
    // flock belongs to the open file, so it also keeps out a second queue of this process; the byte lock
    // on the second file is the one other processes of any kind honour.
    _lease = OpenLockFile(_folder.PathOf("queue.lock"));
    // LOCK_NB makes a held lock fail at once instead of waiting for the other queue.
    if (::flock(_lease, LOCK_EX | LOCK_NB) != 0)
        throw IoError("The event queue folder is in use by another queue: " + std::string(std::strerror(errno)));
    // Opened only once the flock is held. Closing any descriptor of a file drops the fcntl locks
    // the process has on it, so a second queue in this process must fail before it gets here, or
    // its cleanup would release the first queue's lock.
    _processLease = OpenLockFile(_folder.PathOf("queue.process.lock"));
    struct flock range{};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 1;
    if (::fcntl(_processLease, F_SETLK, &range) != 0)
        throw IoError("The event queue folder is in use by another process: " + std::string(std::strerror(errno)));
}

// May be called repeatedly: each descriptor is swapped for -1 as it is closed, so the destructor
// does nothing after an explicit call. Closing releases the locks; the lock files stay in the
// folder.
void DiskQueue::Dispose() {
    std::lock_guard lock(LeaseGate());
    if (_processLease >= 0) ::close(std::exchange(_processLease, -1));
    if (_lease >= 0) ::close(std::exchange(_lease, -1));
}

void DiskQueue::Recover() {
    // Every check that refuses the folder runs before anything in it changes, so its files stay as found.
    bool firstOpenPending = _folder.Exists(kFirstOpenPending);
    bool firstOpenSending = _folder.Exists(kFirstOpenSending);
    // A marker says the first open is settled, which contradicts a record that is still pending or
    // sending.
    bool marker = (firstOpenPending || firstOpenSending) && _folder.Exists(kFirstOpenMarker);
    if ((firstOpenPending && firstOpenSending) || marker)
        throw InvalidDataError("Conflicting cached first-open records. Files were preserved.");
    std::vector<std::string> names = _folder.List();
    std::erase_if(names, [](const std::string& name) { return !EndsWith(name, kExtension); });
    for (const std::string& name : names) {
        bool pending = StartsWith(name, kPending), sending = StartsWith(name, kSending);
        if (!pending && !sending) continue;
        std::string rest = name.substr(kPending.size());
        // For "pending-X" the twin is "sending-X". With both present it is unclear whether X was
        // sent, so neither is touched.
        std::string twin = std::string(pending ? kSending : kPending) + rest;
        if (std::find(names.begin(), names.end(), twin) != names.end())
            throw InvalidDataError("Conflicting pending and sending batch records. Files were preserved.");
        // Called only for its exception, so that a malformed id is found before the second pass
        // starts changing files.
        if (pending) ParseBatchId(rest);
    }
    RecoverFirstOpen(firstOpenPending, firstOpenSending);
    for (const std::string& name : names) {
        if (StartsWith(name, kSending) || StartsWith(name, kWriting)) {
            _folder.Remove(name);  // it was in flight or half written when the process ended
        } else if (StartsWith(name, kPending)) {
            RecoverBatch(name);
        } else {
            // Other ".ndjson" files are kept, and the random part prevents a clash with a file of
            // the same name moved earlier.
            _folder.MoveInto(kLegacyFolder, name, RandomHex32() + "-" + name);
        }
    }
}

void DiskQueue::RecoverFirstOpen(bool pending, bool sending) {
    // An interrupted first-open upload counts as delivered.
    if (sending) _folder.Rename(kFirstOpenSending, kFirstOpenMarker);
    if (pending) {
        auto bytes = _folder.ReadRaw(kFirstOpenPending);
        if (bytes) {
            // Counted under its batch id like any other batch, so it takes up quota and Peek can
            // return it.
            _files[kFirstOpenId] = static_cast<int64_t>(bytes->size());
            _usedBytes += static_cast<int64_t>(bytes->size());
        }
    }
}

void DiskQueue::RecoverBatch(const std::string& name) {
    std::string id = name.substr(kPending.size());
    // Raised before the content is looked at, so the number of a batch that turns out empty is not
    // handed out again.
    _nextId = std::max(_nextId, ParseBatchId(id));
    auto bytes = _folder.ReadRaw(name);
    if (!bytes) return;
    if (bytes->size() > static_cast<size_t>(kMaxBatchBytes))
        throw IoError("Queued batch exceeds the supported size limit.");
    // "a\nb" has its last newline at index 1, so two bytes stay and "b" is cut. Without a newline
    // nothing stays, and the file is removed below.
    size_t keep = bytes->rfind('\n');
    keep = keep == std::string::npos ? 0 : keep + 1;
    if (keep < bytes->size()) {
        _folder.Truncate(name, static_cast<int64_t>(keep));
        bytes->resize(keep);
    }
    // Checked after the cut, since a torn tail may end in the middle of a character.
    if (!utf8::IsValid(*bytes)) throw IoError("Queued batch is not valid UTF-8.");
    if (bytes->empty()) {
        _folder.Remove(name);
        return;
    }
    // Only the number of files is enforced here. A folder over the byte quota still opens, and
    // Append makes room later.
    if (_files.size() >= static_cast<size_t>(_maxFiles))
        throw IoError("Existing queue exceeds MaxDiskFiles. Increase the limit to recover it; files were preserved.");
    _files[id] = static_cast<int64_t>(keep);
    _usedBytes += static_cast<int64_t>(keep);
}

std::string DiskQueue::ReserveId() {
    // Tested before the increment, because signed overflow is undefined.
    if (_nextId == INT64_MAX) throw OverflowError("Arithmetic operation resulted in an overflow.");
    return BatchId(++_nextId);
}

// Stores a batch, giving up older ones if a limit is reached. Room is planned on copies of the
// counters first; with a limit of three files and batches 4, 5 and 6 queued, only 4 is chosen when
// the bytes suffice.
std::string DiskQueue::Append(std::string_view ndjson, const std::optional<std::string>& id) {
    if (!utf8::IsValid(ndjson)) throw IoError("Batch is not valid UTF-8.");
    auto size = static_cast<int64_t>(ndjson.size());
    if (size > _maxBytes || (id && _files.contains(*id)))
        throw IoError("Batch exceeds the disk quota or already exists.");
    if (_files.size() >= static_cast<size_t>(_maxFiles) || _maxBytes - _usedBytes < size) {
        std::vector<std::string> victims;
        size_t count = _files.size();
        int64_t used = _usedBytes;
        for (const auto& [candidate, bytes] : _files) {
            if (count < static_cast<size_t>(_maxFiles) && _maxBytes - used >= size) break;
            // A batch with a given id may displace only older ones. The first-open id is the
            // lowest there is, so it is exempt; otherwise it could displace nothing.
            if (id && *id != kFirstOpenId && candidate >= *id) break;
            if (_folder.Exists(SendingName(candidate))) continue;  // in flight
            victims.push_back(candidate);
            --count;
            used -= bytes;
        }
        // Decided before anything is deleted, so an append that cannot fit leaves the older
        // batches in place.
        if (count >= static_cast<size_t>(_maxFiles) || _maxBytes - used < size)
            throw IoError("Event disk queue is full. No older pending batch can be removed.");
        for (const std::string& victim : victims) Delete(victim);
    }
    std::string target = id ? *id : ReserveId();
    // The counters follow the write, so a write that throws leaves no entry for a missing file.
    _folder.WriteThrough(std::string(kWriting) + target, PendingName(target), ndjson);
    _files[target] = size;
    _usedBytes += size;
    return target;
}

// Returns the newest batch first: of 3, 4 and 5 with 5 excluded it gives 4. In-flight batches are
// still in the map, so a caller with an upload running has to exclude its id.
std::optional<std::string> DiskQueue::Peek(const std::optional<std::string>& excludedId) {
    for (auto it = _files.rbegin(); it != _files.rend(); ++it)
        if (!excludedId || it->first != *excludedId) return it->first;
    return std::nullopt;
}

std::string DiskQueue::Read(const std::string& id) {
    // Only the pending name is read, so the content has to be fetched before BeginAttempt renames
    // the file.
    auto text = _folder.ReadBounded(PendingName(id), kMaxBatchBytes);
    if (!text) throw IoError("Queued batch " + id + " is missing.");
    return *text;
}

// From this rename on, a crash counts the batch as sent, because Recover removes sending files.
// Retry reverses it, and neither changes the counters.
void DiskQueue::BeginAttempt(const std::string& id) { _folder.Rename(PendingName(id), SendingName(id)); }

void DiskQueue::Retry(const std::string& id) { _folder.Rename(SendingName(id), PendingName(id)); }

void DiskQueue::Delete(const std::string& id) {
    if (id == kFirstOpenId) {
        // The first-open record stays as the marker that it was settled; it is never deleted.
        std::string source = _folder.Exists(kFirstOpenSending) ? kFirstOpenSending : kFirstOpenPending;
        if (_folder.Exists(source)) _folder.Rename(source, kFirstOpenMarker);
    } else {
        // The batch may be in either state, so both names are cleared.
        _folder.Remove(SendingName(id));
        _folder.Remove(PendingName(id));
    }
    if (auto it = _files.find(id); it != _files.end()) {
        _usedBytes -= it->second;
        _files.erase(it);
    }
}

void DiskQueue::WriteMetadata(std::string_view name, std::string_view bytes) {
    // A leftover ".tmp" file is ignored by Recover, and the next write of the same record reuses
    // its name.
    _folder.WriteThrough(std::string(name) + ".tmp", name, bytes);
}

std::string DiskQueue::ReadUserProperties() {
    auto text = _folder.ReadBounded(kUserProperties, _maxPropertiesBytes);
    if (!text) return "{}";
    // Drops a UTF-8 byte order mark, which is not part of the JSON text.
    if (StartsWith(*text, "\xEF\xBB\xBF")) text->erase(0, 3);
    return *text;
}

void DiskQueue::WriteUserProperties(std::string_view json) { WriteMetadata(kUserProperties, json); }

std::optional<std::string> DiskQueue::ReadCountryCode() {
    auto bytes = _folder.ReadRaw(kCountryCode);
    // Anything but two capital ASCII letters counts as absent rather than as an error.
    if (!bytes || bytes->size() != 2) return std::nullopt;
    for (char c : *bytes)
        if (c < 'A' || c > 'Z') return std::nullopt;
    return bytes;
}

void DiskQueue::WriteCountryCode(std::string_view code) { WriteMetadata(kCountryCode, code); }

std::optional<int64_t> DiskQueue::ReadFirstOpenTimestamp() {
    const char* name = _files.contains(kFirstOpenId) ? kFirstOpenPending : kFirstOpenMarker;
    auto text = _folder.ReadBounded(name, kMaxBatchBytes);
    if (!text) return std::nullopt;
    // The closing newline shows that the line was written to its end.
    if (text->empty() || text->back() != '\n') throw IoError("Incomplete cached first-open event.");
    text->pop_back();
    JsonFieldsPtr fields = JsonFields::Load(*text);
    auto timestamp = fields->GetInteger("first_open_timestamp");
    // Both timestamps must be present and equal; a missing "_ts" fails the comparison as well.
    if (!timestamp || fields->GetInteger("_ts") != timestamp || fields->GetString("event_name") != "first_open")
        throw IoError("Invalid cached first-open event.");
    return timestamp;
}

void DiskQueue::WriteFirstOpen(std::string_view line) { Append(line, std::string(kFirstOpenId)); }

void DiskQueue::WriteFirstOpenTimestamp(int64_t timestamp) {
    if (_files.contains(kFirstOpenId)) {
        Delete(kFirstOpenId);  // the pending event becomes the marker, unsent
        return;
    }
    // The timestamp recorded first wins; a later one is ignored.
    if (_folder.Exists(kFirstOpenMarker)) return;
    std::string line =
        fmt::format("{{\"event_name\":\"first_open\",\"first_open_timestamp\":{0},\"_ts\":{0}}}\n", timestamp);
    // Goes straight to the marker without entering the map, so this line is never offered for
    // upload and uses no quota.
    _folder.WriteThrough(std::string(kWriting) + kFirstOpenId, kFirstOpenMarker, line);
}

std::optional<std::string> DiskQueue::ReadSession() { return _folder.ReadBounded(kSession, kMaxSessionBytes); }

void DiskQueue::WriteSession(std::string_view json) { WriteMetadata(kSession, json); }

// Can be repeated with the same line without queuing it twice while the batch is still there.
// Raising the next id first keeps ReserveId from giving this number to another batch.
void DiskQueue::EnsureSessionEvent(std::string_view line, const std::string& id) {
    _nextId = std::max(_nextId, ParseBatchId(id));
    if (!_files.contains(id)) {
        Append(line, id);
    } else if (Read(id) != line) {
        throw InvalidDataError("Session event conflicts with a queued batch.");
    }
}

}  // namespace lf
