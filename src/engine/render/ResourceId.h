#pragma once
// A number that names one mesh or texture for the life of the process. A copy gets a number of its own, so the
// renderer never mistakes a new resource for an old one that lived at the same address.
#include <atomic>
#include <cstdint>

namespace lf {

class ResourceId {
public:
    ResourceId() : _value(Next()) {}
    ResourceId(const ResourceId&) : _value(Next()) {}
    ResourceId& operator=(const ResourceId&) { return *this; }

    uint64_t Value() const { return _value; }

private:
    static uint64_t Next() {
        static std::atomic<uint64_t> counter{0};
        return ++counter;
    }
    uint64_t _value;
};

}  // namespace lf
