/*
 * Counts placements down from a fixed allowance, then refuses more, warning once for each
 * PlacementLimit object.
 */
#include "level/builder/PlacementLimit.h"

#include "engine/core/Log.h"

namespace lf {

bool PlacementLimit::Take() {
    if (_left > 0) {
        --_left;
        return true;
    }
    if (!_warned) Log::Warning("{}: more lane objects than one build places; the rest are skipped", _owner);
    _warned = true;
    return false;
}

}  // namespace lf
