#pragma once
// The game's data folder, held for as long as this object lives: it is created when missing, must be
// writable, and is locked so that a second running copy (or a second opener in this process) cannot write
// the same save at the same time.
#include <stdexcept>
#include <string>
#include <string_view>

namespace lf {

// Why the folder cannot be used, in words fit to show the player.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolder {
public:
    static constexpr std::string_view LockFileName = "folder.lock";

    // Throws DataFolderError when the folder cannot be created or written, or another holder has it.
    explicit DataFolder(std::string path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Path() const { return _path; }
    // The path of a file inside the folder.
    std::string FilePath(std::string_view name) const;

private:
    void CheckWritable() const;
    void TakeLock();

    std::string _path;
    int _lockFile = -1;
};

}  // namespace lf
