#pragma once
// Starts the debug console once with its options, and removes its panel. A second Init is ignored, so the
// options made at the first start stay the ones shown for the whole run.
#include <memory>

#include "shell/debug/DebugOption.h"

namespace lf {

class DebugConsole;

class DebugConsoleInitializer {
public:
    static void Init(std::unique_ptr<DebugOption> options);
    static void Destroy();
    static bool IsInitialized();
    // The console while its panel is present, else null.
    static DebugConsole* Console();
};

}  // namespace lf
