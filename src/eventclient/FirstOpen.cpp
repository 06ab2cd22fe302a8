/*
 * Reads the first install time from the platform runtime, directly or through an attached worker
 * call that turns failure into an absent value.
 */
#include "eventclient/FirstOpen.h"

#include "eventclient/PlatformThread.h"

namespace lf {

std::optional<int64_t> FirstOpen::ReadInstallTime(PlatformRuntime& runtime) { return runtime.FirstInstallTimeMs(); }

std::optional<int64_t> FirstOpen::ReadInstallTimeOnWorker(PlatformRuntime& runtime) {
    try {
        return PlatformThread::Run(runtime, [&] { return ReadInstallTime(runtime); });
    } catch (...) {
        return std::nullopt;
    }
}

// The returned reader shares ownership of the runtime, keeping it alive.
FirstOpen::InstallTimeReader FirstOpen::CreateReader(std::shared_ptr<PlatformRuntime> runtime) {
    return [runtime] { return ReadInstallTimeOnWorker(*runtime); };
}

}  // namespace lf
