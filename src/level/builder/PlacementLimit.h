#pragma once
// How much lane content one build or one endless chunk places at most. A level string can come from the
// network, and a document within the reading limits could still ask for far more objects than any level has
// (a large level holds a few hundred); what lies beyond the limit is skipped with one warning.
#include <cstdint>
#include <string_view>

namespace lf {

class PlacementLimit {
public:
    static constexpr int32_t MaxObjects = 2000;

    explicit PlacementLimit(std::string_view owner, int32_t max = MaxObjects) : _owner(owner), _left(max) {}

    // Counts one more object; false, with a warning the first time, once the limit is reached.
    bool Take();

private:
    std::string_view _owner;
    int32_t _left;
    bool _warned = false;
};

}  // namespace lf
