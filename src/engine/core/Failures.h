#pragma once
// Where exceptions end that leave a callback, listener, tween or unawaited task: they are logged and counted,
// and the frame goes on. The count is what the test driver reports as "failures".
#include <cstdint>
#include <exception>
#include <string_view>

namespace lf {

class Failures {
public:
    // Logs (when logging is on) and counts the exception in flight or given.
    static void Report(std::string_view where, std::exception_ptr error);
    static void ReportCurrent(std::string_view where) { Report(where, std::current_exception()); }
    static uint64_t Count();
    static void ResetCount();
};

// Thrown into a task whose wait was cancelled; not counted as a failure when it ends an unawaited task.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "operation canceled"; }
};

}  // namespace lf
