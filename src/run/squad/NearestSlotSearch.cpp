#include "run/squad/NearestSlotSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lf {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// The share of a cell by which a cell boundary may be off through rounding; the search's stopping bound leaves
// it out, so a slot just across a boundary is never missed.
constexpr float kBoundarySlack = 1e-3f;

int32_t CellsAlong(float extent, float cellSide, int32_t most) {
    if (!(extent > 0) || !(cellSide > 0)) return 1;
    return std::clamp(static_cast<int32_t>(std::min(std::ceil(extent / cellSide), static_cast<float>(most))), 1, most);
}

int32_t CellOf(float value, float min, float cell, int32_t cells) {
    const float index = std::clamp((value - min) / cell, 0.0f, static_cast<float>(cells - 1));
    return std::clamp(FloorToInt(index), 0, cells - 1);
}

}  // namespace

void NearestSlotSearch::Reset(const std::vector<Vec3>& slots) {
    _slots = &slots;
    const auto count = static_cast<int32_t>(slots.size());
    _freeCount = count;
    _columns = _rows = count > 0 ? 1 : 0;
    _minX = _minZ = 0;
    _cellX = _cellZ = 1;
    if (count == 0) return;
    float maxX = -kInfinity, maxZ = -kInfinity;
    _minX = _minZ = kInfinity;
    for (const Vec3& slot : slots) {
        _minX = std::min(_minX, slot.x);
        _minZ = std::min(_minZ, slot.z);
        maxX = std::max(maxX, slot.x);
        maxZ = std::max(maxZ, slot.z);
    }
    const float width = maxX - _minX, depth = maxZ - _minZ;
    if (std::isfinite(width) && std::isfinite(depth)) {
        // About one slot a cell: the rings stand about one spacing apart each way.
        const float area = width * depth;
        const float side =
            std::max(std::sqrt(area / static_cast<float>(count)), std::max(width, depth) / static_cast<float>(count));
        _columns = CellsAlong(width, side, count);
        _rows = CellsAlong(depth, side, count);
        if (_columns > 1) _cellX = width / static_cast<float>(_columns);
        if (_rows > 1) _cellZ = depth / static_cast<float>(_rows);
    } else {
        _minX = _minZ = 0;  // one cell holds them all, and the search is the plain scan
    }

    _cells.assign(static_cast<size_t>(_columns) * static_cast<size_t>(_rows), Cell{});
    _cellOfSlot.resize(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const int32_t cell = _columns == 1 && _rows == 1 ? 0 : RowOf(slots[i].z) * _columns + ColumnOf(slots[i].x);
        _cellOfSlot[i] = cell;
        ++_cells[static_cast<size_t>(cell)].freeCount;
    }
    int32_t first = 0;
    for (Cell& cell : _cells) {
        cell.first = first;
        first += cell.freeCount;
        cell.freeCount = 0;
    }
    _cellSlots.resize(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        Cell& cell = _cells[static_cast<size_t>(_cellOfSlot[i])];
        _cellSlots[static_cast<size_t>(cell.first + cell.freeCount++)] = static_cast<int32_t>(i);
    }
}

int32_t NearestSlotSearch::ColumnOf(float x) const { return CellOf(x, _minX, _cellX, _columns); }

int32_t NearestSlotSearch::RowOf(float z) const { return CellOf(z, _minZ, _cellZ, _rows); }

int32_t NearestSlotSearch::TakeNearest(Vec3 position) {
    if (_freeCount == 0) return -1;
    // Every distance from such a place is infinite or not a number, and none is nearest.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return -1;
    const int32_t column = ColumnOf(position.x), row = RowOf(position.z);
    // A cell d rings out lies at least d - 1 whole cells away along one axis.
    const float cellStep =
        std::min(_columns > 1 ? _cellX : kInfinity, _rows > 1 ? _cellZ : kInfinity) * (1 - kBoundarySlack);
    int32_t best = -1, bestEntry = -1;
    float bestDistance = kInfinity;
    const int32_t rings = std::max(_columns, _rows);
    for (int32_t ring = 0; ring < rings; ++ring) {
        if (best >= 0 && ring >= 2) {
            const float bound = static_cast<float>(ring - 1) * cellStep;
            if (bound * bound > bestDistance) break;
        }
        for (int32_t r = std::max(row - ring, 0); r <= std::min(row + ring, _rows - 1); ++r) {
            if (r == row - ring || r == row + ring) {
                for (int32_t c = std::max(column - ring, 0); c <= std::min(column + ring, _columns - 1); ++c)
                    SearchCell(c, r, position, best, bestDistance, bestEntry);
                continue;
            }
            if (column - ring >= 0) SearchCell(column - ring, r, position, best, bestDistance, bestEntry);
            if (column + ring < _columns) SearchCell(column + ring, r, position, best, bestDistance, bestEntry);
        }
    }
    if (best < 0) return -1;
    Take(bestEntry);
    return best;
}

void NearestSlotSearch::SearchCell(int32_t column, int32_t row, Vec3 position, int32_t& best, float& bestDistance,
                                   int32_t& bestEntry) const {
    const Cell& cell = _cells[static_cast<size_t>(row * _columns + column)];
    const std::vector<Vec3>& slots = *_slots;
    for (int32_t entry = cell.first; entry < cell.first + cell.freeCount; ++entry) {
        const int32_t slot = _cellSlots[static_cast<size_t>(entry)];
        const Vec3 offset = slots[static_cast<size_t>(slot)] - position;
        const float distance = glm::dot(offset, offset);
        if (distance < bestDistance || (best >= 0 && distance == bestDistance && slot < best)) {
            best = slot;
            bestDistance = distance;
            bestEntry = entry;
        }
    }
}

// The taken slot swaps places with its cell's last free one, so the free ones stay in front.
void NearestSlotSearch::Take(int32_t entry) {
    const int32_t slot = _cellSlots[static_cast<size_t>(entry)];
    Cell& cell = _cells[static_cast<size_t>(_cellOfSlot[static_cast<size_t>(slot)])];
    const int32_t last = cell.first + --cell.freeCount;
    std::swap(_cellSlots[static_cast<size_t>(entry)], _cellSlots[static_cast<size_t>(last)]);
    --_freeCount;
}

}  // namespace lf
