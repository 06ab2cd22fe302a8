/*
 * Sends each line to the sink, or to standard error when there is none, under one mutex so that
 * lines from several threads do not mix.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace lf {
namespace {

std::atomic<bool> g_enabled{false};
std::mutex g_sinkMutex;
Log::Sink g_sink;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

bool Log::Enabled() { return g_enabled.load(std::memory_order_relaxed); }
void Log::SetEnabled(bool enabled) { g_enabled.store(enabled, std::memory_order_relaxed); }

void Log::SetSink(Sink sink) {
    std::lock_guard lock(g_sinkMutex);
    g_sink = std::move(sink);
}

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(g_sinkMutex);
    if (g_sink) {
        // The sink runs with the mutex held, so it must not log or call SetSink itself.
        g_sink(level, message);
        return;
    }
    // A string_view need not end in a zero byte, hence the explicit length.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

}  // namespace lf
