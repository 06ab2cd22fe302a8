/*
 * Gives the event client's tests a folder that removes itself, file readers and a transport that
 * stays off the network. The code under test calls Send, which stores a copy of the body and
 * returns a new FakeRequest. The test reaches the same object through Last and sets its outcome
 * with Finish, which whoever polls the request then sees. Requests and transport each guard their
 * recorded state with their own mutex, since sender and test may run on different threads.
 */
#pragma once
// Small fixtures of the event client's tests: a temporary folder, a scripted transport and file helpers.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "eventclient/IEventTransport.h"

namespace lf::test {

class TempFolder {
public:
    TempFolder() {
        // Seeded once per process and then advanced, so several folders in one process differ. The
        // process id in the name keeps test programs running side by side apart.
        static std::mt19937_64 random{std::random_device{}()};
        _path = std::filesystem::temp_directory_path() /
                ("lanefire-events-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        // A test may have taken away the folder's write permission, which would make remove_all
        // fail, so the owner's rights come back first. Both calls use the error_code form because
        // a destructor must not throw.
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::string Str() const { return _path.string(); }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// A file that cannot be opened reads as an empty string, so a caller cannot tell missing from
// empty.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The names of the regular files in a folder, sorted.
inline std::vector<std::string> Files(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // Subfolders are not entered, and a folder that does not exist makes the iterator throw.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Only text closed by a newline counts as a line: "a\nb\nc" gives a and b, and the tail c is
// dropped.
inline std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.emplace_back(text.substr(start, end - start));
    return lines;
}

// A request whose outcome the test sets.
class FakeRequest : public IEventRequest, public IAbortableEventRequest {
public:
    bool IsDone() const override { return Get(&State::done); }
    bool Succeeded() const override { return Get(&State::succeeded); }
    bool CanRetry() const override { return Get(&State::canRetry); }
    int64_t StatusCode() const override { return Get(&State::status); }
    std::optional<std::string> Error() const override {
        std::lock_guard lock(_gate);
        return _state.error;
    }
    std::optional<std::string> CountryCode() const override {
        std::lock_guard lock(_gate);
        return _state.country;
    }
    void Dispose() override { Set(&State::disposed, true); }
    // Without finishOnAbort the request stays unfinished after the abort, which lets a test play
    // an upload that does not react to it.
    void Abort() override {
        std::lock_guard lock(_gate);
        _state.aborted = true;
        if (_state.finishOnAbort) _state.done = true;
    }

    // All fields change under one lock, so whoever sees IsDone return true also reads the final
    // status and error. Finish(503, false, true) leaves the error "HTTP 503: failed"; a success
    // clears it.
    void Finish(int64_t status, bool succeeded, bool canRetry, std::optional<std::string> country = std::nullopt) {
        std::lock_guard lock(_gate);
        _state.done = true;
        _state.status = status;
        _state.succeeded = succeeded;
        _state.canRetry = canRetry;
        _state.country = std::move(country);
        _state.error =
            succeeded ? std::nullopt : std::optional<std::string>("HTTP " + std::to_string(status) + ": failed");
    }
    // Changes the status alone, so a request can show one before it is done.
    void SetStatus(int64_t status) { Set(&State::status, status); }
    void SetFinishOnAbort(bool value) { Set(&State::finishOnAbort, value); }
    bool Aborted() const { return Get(&State::aborted); }
    bool Disposed() const { return Get(&State::disposed); }

private:
    struct State {
        bool done = false, succeeded = false, canRetry = false, disposed = false, aborted = false;
        bool finishOnAbort = false;
        int64_t status = 0;
        std::optional<std::string> error, country;
    };
    template <typename T>
    T Get(T State::* field) const {
        std::lock_guard lock(_gate);
        return _state.*field;
    }
    template <typename T>
    void Set(T State::* field, T value) {
        std::lock_guard lock(_gate);
        _state.*field = value;
    }
    mutable std::mutex _gate;
    State _state;
};

// A transport that records every body and hands out _requests the test finishes.
class FakeTransport : public IEventTransport {
public:
    std::shared_ptr<IEventRequest> Send(std::string_view ndjson) override {
        std::lock_guard lock(_gate);
        // A refused body is not recorded, so Count and Bodies show only accepted ones.
        if (refuse) throw RequestNotStartedRefusal();
        _bodies.emplace_back(ndjson);
        _requests.push_back(std::make_shared<FakeRequest>());
        // 200 to 299 succeed, 503 fails but may be retried, and any other status fails for good.
        // Finish takes the request's lock inside the transport's; requests never call the
        // transport, so the two cannot deadlock.
        if (autoReply) _requests.back()->Finish(*autoReply, *autoReply >= 200 && *autoReply < 300, *autoReply == 503);
        return _requests.back();
    }
    // Null until the first accepted Send.
    std::shared_ptr<FakeRequest> Last() {
        std::lock_guard lock(_gate);
        return _requests.empty() ? nullptr : _requests.back();
    }
    size_t Count() {
        std::lock_guard lock(_gate);
        return _bodies.size();
    }
    // Returns a copy, so a test can loop over it while more bodies arrive.
    std::vector<std::string> Bodies() {
        std::lock_guard lock(_gate);
        return _bodies;
    }

    std::optional<int64_t> autoReply;  // finish every request at once with this status
    bool refuse = false;

private:
    struct RequestNotStartedRefusal : std::runtime_error {
        RequestNotStartedRefusal() : std::runtime_error("refused") {}
    };
    std::mutex _gate;
    std::vector<std::string> _bodies;
    std::vector<std::shared_ptr<FakeRequest>> _requests;
};

}  // namespace lf::test
