#pragma once
// The engine's logger. Game code logs through it; it writes only while enabled (the game switches it on when
// the store holds "EnableLog" = 1). Safe to call from any thread.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace lf {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static bool Enabled();
    static void SetEnabled(bool enabled);
    // Replaces where lines go (standard error by default); an empty sink restores the default.
    static void SetSink(Sink sink);

    static void Write(LogLevel level, std::string_view message);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled()) Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled()) Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled()) Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace lf
