/*
 * Sorts an exception by rethrowing it, then logs and counts it unless it is a cancellation.
 */
#include "engine/core/Failures.h"

#include <atomic>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Log.h"

namespace lf {
namespace {
std::atomic<uint64_t> g_count{0};
}

void Failures::Report(std::string_view where, std::exception_ptr error) {
    // ReportCurrent passes null when no exception is being handled.
    if (!error) return;
    try {
        // OperationCanceled derives from std::exception, so its handler must come first or
        // cancellations would be counted.
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return;
    } catch (const std::exception& e) {
        g_count.fetch_add(1, std::memory_order_relaxed);
        Log::Error("{}: {}", where, e.what());
    } catch (...) {
        g_count.fetch_add(1, std::memory_order_relaxed);
        Log::Error("{}: unknown exception", where);
    }
}

uint64_t Failures::Count() { return g_count.load(std::memory_order_relaxed); }
void Failures::ResetCount() { g_count.store(0, std::memory_order_relaxed); }

}  // namespace lf
