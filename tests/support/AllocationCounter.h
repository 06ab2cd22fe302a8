#pragma once
// Counts heap allocations on every thread while armed, through the sanitizers' allocation hooks; builds without
// a sanitizer cannot count and say so.
#include <atomic>
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define LANEFIRE_CAN_COUNT_ALLOCATIONS 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace lf::test {

class AllocationCounter {
public:
    static bool Available() {
#ifdef LANEFIRE_CAN_COUNT_ALLOCATIONS
        return true;
#else
        return false;
#endif
    }

    AllocationCounter() {
#ifdef LANEFIRE_CAN_COUNT_ALLOCATIONS
        // Hooks cannot be removed once installed, so one is installed for the whole run and armed as needed.
        static const int installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree);
        (void)installed;
#endif
        Count() = 0;
        Armed() = true;
    }
    ~AllocationCounter() { Armed() = false; }

    int Allocations() const { return Count(); }

private:
    static std::atomic<int>& Count() {
        static std::atomic<int> count{0};
        return count;
    }
    static std::atomic<bool>& Armed() {
        static std::atomic<bool> armed{false};
        return armed;
    }
    static void OnMalloc(const volatile void*, size_t) {
        if (Armed()) ++Count();
    }
    static void OnFree(const volatile void*) {}
};

}  // namespace lf::test
