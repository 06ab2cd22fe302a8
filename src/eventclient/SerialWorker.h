#pragma once
// The client's storage thread: one background thread that runs queued operations one at a time, in the order
// they were posted, under limits on their number and their captured bytes, and then a closing action. Nothing
// waits for it, but the process gives every storage thread a bounded time to finish when it exits, so that
// an orderly quit loses no buffered event.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "eventclient/WorkTask.h"

namespace lf {

class SerialWorker {
public:
    static constexpr std::chrono::milliseconds kExitWait{3000};

    SerialWorker(int32_t maxOperations, int32_t maxBytes);
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    // Throws ObjectDisposedError once closing, IoError when the limits are reached.
    WorkTask Post(std::function<void()> action, int32_t cost);
    // The first call only: runs `finish` after every operation posted before, then the thread ends.
    void Close(std::function<void()> finish);
    WorkTask Completion() const;

    // Waits until every storage thread of the process has ended; false when the time ran out.
    static bool WaitForAll(std::chrono::milliseconds timeout);

private:
    struct State;
    static void Run(std::shared_ptr<State> state);

    std::shared_ptr<State> _state;
};

}  // namespace lf
