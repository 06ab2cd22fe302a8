/*
 * Carries out POSIX file operations inside one folder. Each disk operation calls Step before it
 * touches the disk, so the hook can stop it there by throwing. WriteThrough chains several steps:
 * create, write, flush, close and rename, followed by a folder sync. Both reads share ReadFile,
 * and ReadBounded adds a size limit and a UTF-8 check. No file stays open between calls, as
 * FileHandle closes its descriptor on return and on throw.
 */
#include "eventclient/QueueFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "eventclient/EventErrors.h"
#include "eventclient/Utf8.h"

namespace lf {
namespace {

// Reads errno, so it must be called directly after the failing call. The message carries the file
// name without its folder.
[[noreturn]] void ThrowErrno(std::string_view what, const std::filesystem::path& path) {
    throw IoError(std::string(what) + " " + path.filename().string() + ": " + std::strerror(errno));
}

class FileHandle {
public:
    // Takes a negative result of open too, so callers wrap first and check afterwards.
    explicit FileHandle(int fd) : _fd(fd) {}
    ~FileHandle() {
        if (_fd >= 0) ::close(_fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Fd() const { return _fd; }
    // Gives up ownership: the destructor then finds -1 and closes nothing.
    int Release() { return std::exchange(_fd, -1); }

private:
    int _fd;
};

// A write may take only part of the bytes: if 6 of 10 are written, the loop goes on with the other
// 4. An interrupted call is repeated.
void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("Could not write", path);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

}  // namespace

QueueFolder::QueueFolder(std::filesystem::path folder, FaultHook faults)
    : _folder(std::move(folder)), _faults(std::move(faults)) {}

void QueueFolder::Step(std::string_view step) {
    if (_faults) _faults(step);
}

void QueueFolder::CreateFolder() {
    Step("create folder");
    std::error_code error;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(_folder, error);
    if (error) throw IoError("Could not create the event queue folder: " + error.message());
}

bool QueueFolder::Exists(std::string_view name) {
    Step("exists");
    struct stat info;
    // Any failure of stat counts as absent, and a directory of that name counts as present.
    return ::stat(PathOf(name).c_str(), &info) == 0;
}

std::vector<std::string> QueueFolder::List() {
    Step("list");
    std::vector<std::string> names;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(_folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
    }
    // Failing to open or advance the listing throws, so a partial list is not passed off as the
    // whole.
    if (error) throw IoError("Could not list the event queue folder: " + error.message());
    return names;
}

std::optional<std::string> QueueFolder::ReadRaw(std::string_view name) {
    Step("read");
    return ReadFile(PathOf(name));
}

std::optional<std::string> QueueFolder::ReadFile(const std::filesystem::path& path) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Fd() < 0) {
        // Also covers a file that vanishes between the size check in ReadBounded and this open.
        if (errno == ENOENT) return std::nullopt;
        ThrowErrno("Could not open", path);
    }
    std::string bytes;
    char block[4096];
    for (;;) {
        ssize_t got = ::read(file.Fd(), block, sizeof block);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("Could not read", path);
        }
        if (got == 0) break;
        bytes.append(block, static_cast<size_t>(got));
    }
    return bytes;
}

std::optional<std::string> QueueFolder::ReadBounded(std::string_view name, int64_t limit) {
    Step("read");
    std::filesystem::path path = PathOf(name);
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;
        ThrowErrno("Could not read", path);
    }
    // Checked before reading, so an oversized file is not loaded into memory. A file of exactly
    // the limit passes.
    if (info.st_size > limit) throw IoError("Cached record exceeds the configured size limit.");
    auto bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    // Checked again on the bytes read, because the file may have grown since stat.
    if (static_cast<int64_t>(bytes->size()) > limit) throw IoError("Cached record exceeds the configured size limit.");
    if (!utf8::IsValid(*bytes)) throw IoError("Cached record is not valid UTF-8.");
    return bytes;
}

void QueueFolder::WriteThrough(std::string_view scratch, std::string_view name, std::string_view bytes) {
    std::filesystem::path path = PathOf(scratch);
    try {
        Step("create");
        // Truncating clears whatever an earlier, interrupted write left under the scratch name.
        FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (file.Fd() < 0) ThrowErrno("Could not create", path);
        Step("write");
        WriteAll(file.Fd(), bytes, path);
        Step("flush");
        // The data must reach the device before the rename; otherwise a crash could leave the
        // final name on a file with missing content.
        if (::fsync(file.Fd()) != 0) ThrowErrno("Could not flush", path);
        // Closed by hand because close can report a late write error, which the destructor would
        // drop. Releasing first prevents a second close of the same descriptor.
        if (::close(file.Release()) != 0) ThrowErrno("Could not close", path);
        Rename(scratch, name);
    } catch (...) {
        try {
            // Works for a failure at any step, since Remove accepts that the scratch file was
            // never created.
            Remove(scratch);
        } catch (...) {
            // The write's own failure is the one to report; a scratch file left behind is removed at start.
        }
        throw;
    }
}

void QueueFolder::Rename(std::string_view from, std::string_view to) {
    Step("rename");
    // Replaces an existing target in one step, so a reader finds either the old file or the new
    // one.
    if (::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) ThrowErrno("Could not rename", PathOf(from));
    SyncFolder();
}

void QueueFolder::Remove(std::string_view name) {
    Step("remove");
    if (::unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) ThrowErrno("Could not delete", PathOf(name));
}

void QueueFolder::Truncate(std::string_view name, int64_t size) {
    Step("truncate");
    std::filesystem::path path = PathOf(name);
    FileHandle file(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (file.Fd() < 0) ThrowErrno("Could not open", path);
    // A size beyond the end would lengthen the file with zero bytes, so callers must pass one
    // within it.
    if (::ftruncate(file.Fd(), size) != 0) ThrowErrno("Could not cut", path);
    if (::fsync(file.Fd()) != 0) ThrowErrno("Could not flush", path);
}

void QueueFolder::MoveInto(std::string_view subFolder, std::string_view name, std::string_view newName) {
    Step("move");
    std::error_code error;
    std::filesystem::create_directories(_folder / subFolder, error);
    if (error) throw IoError("Could not create " + std::string(subFolder) + ": " + error.message());
    std::filesystem::path to = _folder / subFolder / newName;
    // A file already in the sub-folder under the new name is replaced.
    if (::rename(PathOf(name).c_str(), to.c_str()) != 0) ThrowErrno("Could not move", PathOf(name));
}

void QueueFolder::SyncFolder() {
    // A rename is durable only once the folder itself reaches the device.
    FileHandle folder(::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Best effort: a folder that cannot be opened or flushed does not fail the rename, which has
    // already taken effect.
    if (folder.Fd() >= 0) ::fsync(folder.Fd());
}

}  // namespace lf
