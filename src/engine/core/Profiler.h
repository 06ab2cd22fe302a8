#pragma once
// Named profiling samples for hot per-frame code. A sample adds its time to its name's total for the frame;
// the debug view and benchmarks read the totals.
#include <chrono>
#include <cstdint>
#include <string_view>

namespace lf {

class ProfileMarker {
public:
    explicit ProfileMarker(std::string_view name);
    std::string_view Name() const { return _name; }
    uint32_t Id() const { return _id; }

private:
    std::string_view _name;
    uint32_t _id;
};

class ProfileSample {
public:
    explicit ProfileSample(const ProfileMarker& marker) : _marker(marker), _start(std::chrono::steady_clock::now()) {}
    ~ProfileSample();
    ProfileSample(const ProfileSample&) = delete;
    ProfileSample& operator=(const ProfileSample&) = delete;

private:
    const ProfileMarker& _marker;
    std::chrono::steady_clock::time_point _start;
};

struct ProfileTotal {
    std::string_view name;
    double milliseconds = 0;
    uint64_t calls = 0;
};

class Profiler {
public:
    // Totals since the last reset, one per marker.
    static size_t TotalCount();
    static ProfileTotal Total(size_t index);
    static void Reset();
};

}  // namespace lf
