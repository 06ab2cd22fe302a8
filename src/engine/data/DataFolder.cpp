#include "engine/data/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace lf {

namespace fs = std::filesystem;

namespace {

std::string SystemError(int code) { return std::error_code(code, std::generic_category()).message(); }

// The process id that the holder wrote into the lock file, if it is readable.
std::string HolderOf(int file) {
    char text[32] = {};
    const ssize_t length = pread(file, text, sizeof text - 1, 0);
    if (length <= 0) return "another process";
    std::string pid(text, static_cast<size_t>(length));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid.empty() ? "another process" : "process " + pid;
}

}  // namespace

DataFolder::DataFolder(std::string path) : _path(std::move(path)) {
    std::error_code error;
    fs::create_directories(_path, error);
    if (error) throw DataFolderError(fmt::format("The data folder {} cannot be created: {}", _path, error.message()));
    if (!fs::is_directory(_path, error))
        throw DataFolderError(fmt::format("The data folder {} is not a folder", _path));
    CheckWritable();
    TakeLock();
}

DataFolder::~DataFolder() {
    // Closing releases the lock; the file stays, so that the next holder need not create it.
    if (_lockFile >= 0) close(_lockFile);
}

std::string DataFolder::FilePath(std::string_view name) const { return (fs::path(_path) / name).string(); }

void DataFolder::CheckWritable() const {
    std::string probe = FilePath(".write-check-XXXXXX");
    const int file = mkostemp(probe.data(), O_CLOEXEC);
    if (file < 0)
        throw DataFolderError(fmt::format("The data folder {} cannot be written: {}", _path, SystemError(errno)));
    const bool written = write(file, "x", 1) == 1;
    const int writeError = errno;
    close(file);
    unlink(probe.c_str());
    if (!written)
        throw DataFolderError(fmt::format("The data folder {} cannot be written: {}", _path, SystemError(writeError)));
}

void DataFolder::TakeLock() {
    const std::string lockPath = FilePath(LockFileName);
    _lockFile = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lockFile < 0)
        throw DataFolderError(fmt::format("The lock file {} cannot be opened: {}", lockPath, SystemError(errno)));
    // A lock of the open file, not of the process: a second opener in this process is refused as well.
    if (flock(_lockFile, LOCK_EX | LOCK_NB) != 0) {
        const int lockError = errno;
        const std::string holder = HolderOf(_lockFile);
        close(_lockFile);
        _lockFile = -1;
        if (lockError == EWOULDBLOCK)
            throw DataFolderError(fmt::format("The data folder {} is in use by {}", _path, holder));
        throw DataFolderError(fmt::format("The data folder {} cannot be locked: {}", _path, SystemError(lockError)));
    }
    const std::string pid = fmt::format("{}\n", getpid());
    if (ftruncate(_lockFile, 0) == 0 && pwrite(_lockFile, pid.data(), pid.size(), 0) < 0) {
        // The pid only improves the message a second opener shows.
    }
}

}  // namespace lf
