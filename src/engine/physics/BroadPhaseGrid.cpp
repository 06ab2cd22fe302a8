#include "engine/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace lf {
namespace {

// Beyond this many cells the cells grow instead: far-flung objects must not cost a huge grid.
constexpr int kMaxCells = 1 << 16;

}  // namespace

void BroadPhaseGrid::SetCellSize(float metres) {
    if (!(metres > 0.0f)) throw std::invalid_argument("grid cells need a positive size");
    _cellSize = metres;
}

void BroadPhaseGrid::Build(std::span<const Aabb> bounds) {
    // Each item sits only in the cell of its lower corner; as no item is larger than a cell, a query that
    // reaches one cell further down finds them all, each once.
    constexpr uint32_t kLargeItem = ~0u;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    _large.clear();
    _cellOfItem.resize(bounds.size());
    float minX = kInfinity, minZ = kInfinity, maxX = -kInfinity, maxZ = -kInfinity;
    for (uint32_t i = 0; i < bounds.size(); ++i) {
        const Aabb& box = bounds[i];
        if (box.max.x - box.min.x > _cellSize || box.max.z - box.min.z > _cellSize || !std::isfinite(box.min.x) ||
            !std::isfinite(box.min.z)) {
            _large.push_back({box, i});
            _cellOfItem[i] = kLargeItem;
            continue;
        }
        _cellOfItem[i] = 0;
        minX = std::min(minX, box.min.x);
        minZ = std::min(minZ, box.min.z);
        maxX = std::max(maxX, box.min.x);
        maxZ = std::max(maxZ, box.min.z);
    }
    const size_t gridItems = bounds.size() - _large.size();
    _items.resize(gridItems);
    if (gridItems == 0) {
        _columns = _rows = 0;
        return;
    }
    _originX = minX;
    _originZ = minZ;
    _builtCellSize = _cellSize;
    const float spanX = maxX - minX;
    const float spanZ = maxZ - minZ;
    while ((spanX / _builtCellSize + 1.0f) * (spanZ / _builtCellSize + 1.0f) > kMaxCells) _builtCellSize *= 2.0f;
    _columns = CellX(maxX) + 1;
    _rows = CellZ(maxZ) + 1;

    const size_t cells = size_t(_columns) * size_t(_rows);
    _cellStart.assign(cells + 1, 0);
    const float perMetre = 1.0f / _builtCellSize;
    for (size_t i = 0; i < bounds.size(); ++i) {
        if (_cellOfItem[i] == kLargeItem) continue;
        const int cx = std::min(int((bounds[i].min.x - _originX) * perMetre), _columns - 1);
        const int cz = std::min(int((bounds[i].min.z - _originZ) * perMetre), _rows - 1);
        _cellOfItem[i] = uint32_t(cz * _columns + cx);
        ++_cellStart[_cellOfItem[i] + 1];
    }
    for (size_t c = 0; c < cells; ++c) _cellStart[c + 1] += _cellStart[c];
    // Counting sort: each item goes to its cell's next free place, which moves every start to its cell's end.
    for (uint32_t i = 0; i < bounds.size(); ++i) {
        if (_cellOfItem[i] != kLargeItem) _items[_cellStart[_cellOfItem[i]]++] = {bounds[i], i};
    }
    for (size_t c = cells; c > 0; --c) _cellStart[c] = _cellStart[c - 1];
    _cellStart[0] = 0;
}

}  // namespace lf
