#pragma once
// The app's first install time, which the first-open event may take as its time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/host/Host.h"

namespace lf {

class FirstOpen {
public:
    using InstallTimeReader = std::function<std::optional<int64_t>()>;

    // On an attached thread; errors pass on.
    static std::optional<int64_t> ReadInstallTime(PlatformRuntime& runtime);
    // On a background thread: attaches for the read; any error gives absent.
    static std::optional<int64_t> ReadInstallTimeOnWorker(PlatformRuntime& runtime);
    static InstallTimeReader CreateReader(std::shared_ptr<PlatformRuntime> runtime);
};

}  // namespace lf
