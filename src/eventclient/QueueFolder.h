#pragma once
// The file operations of the disk queue, each a single step on one folder: whole-file writes go to a new file
// that is flushed to the device and then renamed, so a crash leaves the old file or the new one. A fault hook
// runs before every step, which lets a test stop the queue at its Nth file operation.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class QueueFolder {
public:
    // Called with the step's name before each step; throwing from it fails the step.
    using FaultHook = std::function<void(std::string_view step)>;

    explicit QueueFolder(std::filesystem::path folder, FaultHook faults = {});

    const std::filesystem::path& Path() const { return _folder; }
    std::filesystem::path PathOf(std::string_view name) const { return _folder / name; }

    void CreateFolder();
    bool Exists(std::string_view name);
    // The names of the regular files in the folder, in the order the file system gives them.
    std::vector<std::string> List();
    // Reads a whole file of at most `limit` bytes as strict UTF-8; absent when it does not exist.
    std::optional<std::string> ReadBounded(std::string_view name, int64_t limit);
    // Reads the raw bytes of a file for recovery; absent when it does not exist.
    std::optional<std::string> ReadRaw(std::string_view name);
    // Writes `bytes` to `scratch`, flushes them to the device and renames the file to `name`. On failure the
    // scratch file is removed as far as possible and the error passes on.
    void WriteThrough(std::string_view scratch, std::string_view name, std::string_view bytes);
    void Rename(std::string_view from, std::string_view to);
    // A missing file is not an error.
    void Remove(std::string_view name);
    void Truncate(std::string_view name, int64_t size);
    // Moves a file into a sub-folder, creating it when missing.
    void MoveInto(std::string_view subFolder, std::string_view name, std::string_view newName);

private:
    void Step(std::string_view step);
    std::optional<std::string> ReadFile(const std::filesystem::path& path);
    void SyncFolder();

    std::filesystem::path _folder;
    FaultHook _faults;
};

}  // namespace lf
