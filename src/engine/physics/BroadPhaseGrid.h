#pragma once
// The physics world's broad phase: a flat grid over x and z, rebuilt from all bounds at once. A narrow track holds
// few objects per cell, so rebuilding every step by counting sort costs less than keeping a tree up to date.
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace lf {

class BroadPhaseGrid {
public:
    // Items wider or deeper than a cell are kept in a list of their own that every query visits.
    void SetCellSize(float metres);
    float CellSize() const { return _cellSize; }

    // Item i of the grid is bounds[i]. Allocates only when it holds more items or cells than ever before.
    void Build(std::span<const Aabb> bounds);

    // Calls visit(index) for every item whose bounds overlap `box`, each once.
    template <typename Visit>
    void Query(const Aabb& box, Visit&& visit) const {
        if (_items.empty() && _large.empty()) return;
        const int x0 = std::max(CellX(box.min.x - _builtCellSize), 0);
        const int x1 = std::min(CellX(box.max.x), _columns - 1);
        const int z0 = std::max(CellZ(box.min.z - _builtCellSize), 0);
        const int z1 = std::min(CellZ(box.max.z), _rows - 1);
        if (x0 <= x1) {
            for (int z = z0; z <= z1; ++z) {
                // One row's cells lie side by side, so the row's stretch is one run of items.
                const uint32_t begin = _cellStart[z * _columns + x0];
                const uint32_t end = _cellStart[z * _columns + x1 + 1];
                for (uint32_t i = begin; i < end; ++i) Visit1(_items[i], box, visit);
            }
        }
        for (const Item& item : _large) Visit1(item, box, visit);
    }

private:
    struct Item {
        Aabb bounds;
        uint32_t index;
    };

    template <typename Visit>
    static void Visit1(const Item& item, const Aabb& box, Visit& visit) {
        if (item.bounds.Overlaps(box)) visit(item.index);
    }

    int CellX(float x) const { return CellOf((x - _originX) / _builtCellSize); }
    int CellZ(float z) const { return CellOf((z - _originZ) / _builtCellSize); }
    // Far beyond the grid on either side is as good as its edge; NaN lands on the low side.
    static int CellOf(float cells) {
        constexpr float kFar = 1 << 24;
        return cells >= -kFar ? (cells <= kFar ? int(std::floor(cells)) : int(kFar)) : -int(kFar);
    }

    float _cellSize = 1.0f;
    float _builtCellSize = 1.0f;  // wider than asked when the items spread over too many cells
    float _originX = 0.0f, _originZ = 0.0f;
    int _columns = 0, _rows = 0;
    std::vector<uint32_t> _cellStart;  // per cell, the first of its items; one more entry closes the last cell
    std::vector<Item> _items;          // items by cell of their bounds' lower corner
    std::vector<Item> _large;
    std::vector<uint32_t> _cellOfItem;
};

}  // namespace lf
