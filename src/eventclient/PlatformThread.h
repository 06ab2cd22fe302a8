#pragma once
// Runs one platform read on the calling background thread, attached to the platform's runtime for exactly
// that read and detached afterwards, whether the read succeeds or fails.
#include <memory>

#include "engine/host/Host.h"
#include "eventclient/EventErrors.h"

namespace lf {

class PlatformThread {
public:
    template <typename Read>
    static auto Run(PlatformRuntime& runtime, Read&& read) -> decltype(read()) {
        if (!runtime.AttachThread()) throw InvalidOperationError("Could not attach metadata worker to the Android VM.");
        struct Detach {
            PlatformRuntime& runtime;
            ~Detach() { runtime.DetachThread(); }
        } detach{runtime};
        return read();
    }
};

}  // namespace lf
