#pragma once
// The save folder of a tool's run that must begin from a fresh save: the folder given, when it is missing or empty,
// or else a new one under the temporary folder, which goes again with this object.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace lf {

class FreshSaveFolder {
public:
    FreshSaveFolder() = default;
    FreshSaveFolder(const FreshSaveFolder&) = delete;
    FreshSaveFolder& operator=(const FreshSaveFolder&) = delete;
    ~FreshSaveFolder() {
        std::error_code error;
        if (_made) std::filesystem::remove_all(_path, error);
    }

    // False, after a line on standard error, when `given` holds anything. `program` names the tool; `run` is
    // what starts from the fresh save ("the soak").
    bool Open(const std::string& given, const char* program, const char* run) {
        std::error_code error;
        _made = given.empty();
        _path = _made
                    ? (std::filesystem::temp_directory_path() / (std::string(program) + "-" + std::to_string(getpid())))
                          .string()
                    : given;
        if (!_made && std::filesystem::exists(_path, error) && !std::filesystem::is_empty(_path, error)) {
            std::fprintf(stderr, "%s: %s is not empty; %s starts from a fresh save\n", program, _path.c_str(), run);
            return false;
        }
        std::filesystem::create_directories(_path, error);
        return true;
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
    bool _made = false;
};

}  // namespace lf
