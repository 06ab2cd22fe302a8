/*
 * Turns whole seconds into short clock texts by integer division, and finds the memory size from a
 * replaceable report or else from the host.
 */
#include "foundation/utils/Utility.h"

#include "engine/host/Host.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Engine.h"

namespace lf {
namespace {

constexpr int32_t UnknownMemoryMegabytes = 9999;
constexpr int32_t SecondsPerMinute = 60, SecondsPerHour = 3600, SecondsPerDay = 86400;

struct MemoryReport {
    std::function<int32_t()> read;
};

// The texts are at most a few characters, so they are built in place and returned without allocating.
template <typename... Args>
std::string Formatted(fmt::format_string<Args...> format, Args&&... args) {
    char buffer[32];
    const auto written = fmt::format_to_n(buffer, sizeof buffer, format, std::forward<Args>(args)...);
    // format_to_n returns the length the full text would have had, which can exceed the buffer, so
    // the copy is capped at what was written.
    return std::string(buffer, std::min(written.size, sizeof buffer));
}

}  // namespace

std::function<int32_t()>& Utility::SystemMemoryReport() { return Engine::Current().Static<MemoryReport>().read; }

int32_t Utility::RAM() {
    const std::function<int32_t()>& report = SystemMemoryReport();
    // A report that is set has the last word: if it answers 0, the host is not asked and the
    // result is 9999.
    int32_t megabytes = report ? report() : 0;
    if (!report && Host::HasCurrent()) megabytes = Host::Current().Device().systemMemoryMb;
    return megabytes == 0 ? UnknownMemoryMegabytes : megabytes;
}

std::string Utility::GetTime(int32_t second, bool useSeparator) {
    second = std::max(second, 0);
    return Formatted("{:02}{}{:02}", second / SecondsPerMinute, useSeparator ? ':' : ' ', second % SecondsPerMinute);
}

std::string Utility::GetTimeEvent(int32_t second) {
    second = std::max(second, 0);
    // The larger unit decides the form and the remainder is cut, not rounded: 93784 seconds is one
    // day and 7384 seconds, so "01d02h" drops the last 184 seconds.
    if (second >= SecondsPerDay)
        return Formatted("{:02}d{:02}h", second / SecondsPerDay, second % SecondsPerDay / SecondsPerHour);
    if (second >= SecondsPerHour)
        return Formatted("{:02}h{:02}m", second / SecondsPerHour, second % SecondsPerHour / SecondsPerMinute);
    return Formatted("{:02}m{:02}s", second / SecondsPerMinute, second % SecondsPerMinute);
}

}  // namespace lf
