/*
 * Hashes points into square cells held in an open-addressed table of pointers to pooled cells. A
 * build runs in a fixed order: Clear, then Add for each mover with one cell size, then Find and
 * NeighboursOf. NeighboursOf caches its block, so a cell added after that call would be absent
 * from blocks already filled. Growing the table moves slots but not cells, so cell pointers stay
 * valid throughout.
 */
#include "level/crowd/SeparationGrid.h"

#include <cmath>

namespace lf {
namespace {

constexpr size_t kInitialSlots = 256;

// The table index keeps only the low bits, where cx would have no say; the shifts fold the high
// half down into them.
size_t Mix(uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdull;
    key ^= key >> 33;
    return static_cast<size_t>(key);
}

}  // namespace

// Floor rather than truncation: with cells of 1, -0.5 belongs to cell -1, not to cell 0 together
// with 0.5.
int32_t CellCoordinate(float position, float cellSize) {
    const float q = std::floor(position / cellSize);
    constexpr float kLimit = 2147483648.0f;  // 2^31
    // Written as a negation so that NaN, which fails both comparisons, is caught before the cast.
    if (!(q >= -kLimit && q < kLimit)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(q);
}

// The unsigned step stops a negative cz from spreading ones over cx: (1, -1) gives
// 0x00000001FFFFFFFF.
uint64_t CellKey(int32_t cx, int32_t cz) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cz);
}

void SeparationGrid::Clear() {
    for (SeparationCell* cell : _usedCells) {
        cell->Indices.clear();
        cell->Points.clear();
        cell->NeighboursReady = false;
        _spares.push_back(cell);
    }
    for (size_t slot : _usedSlots) _table[slot] = {};
    _usedSlots.clear();
    _usedCells.clear();
    _usedKeys.clear();
}

// Linear probing: gives the key's slot or the free slot where it belongs. It ends only because the
// table is never full.
size_t SeparationGrid::SlotOf(uint64_t key) const {
    const size_t mask = _table.size() - 1;
    size_t slot = Mix(key) & mask;
    while (_table[slot].cell && _table[slot].key != key) slot = (slot + 1) & mask;
    return slot;
}

SeparationCell* SeparationGrid::Find(uint64_t key) const {
    if (_table.empty()) return nullptr;
    return _table[SlotOf(key)].cell;
}

void SeparationGrid::Grow() {
    std::vector<Slot> old = std::move(_table);
    _table.assign(old.empty() ? kInitialSlots : old.size() * 2, Slot{});
    _usedSlots.clear();
    for (const Slot& slot : old) {
        if (!slot.cell) continue;
        const size_t at = SlotOf(slot.key);
        _table[at] = slot;
        _usedSlots.push_back(at);
    }
}

SeparationCell* SeparationGrid::TakeSpare() {
    if (_spares.empty()) {
        _cells.push_back(std::make_unique<SeparationCell>());
        return _cells.back().get();
    }
    SeparationCell* cell = _spares.back();
    _spares.pop_back();
    return cell;
}

void SeparationGrid::Add(int32_t index, float x, float z, float cellSize) {
    const uint64_t key = CellKey(CellCoordinate(x, cellSize), CellCoordinate(z, cellSize));
    // Must precede SlotOf, since growing renumbers slots. With 256 slots, 128 keys fit; the next
    // Add grows the table even if its cell exists.
    if ((_usedKeys.size() + 1) * 2 > _table.size()) Grow();
    const size_t at = SlotOf(key);
    Slot& slot = _table[at];
    SeparationCell* cell = slot.cell;
    if (!cell) {
        cell = TakeSpare();
        slot = {key, cell};
        _usedSlots.push_back(at);
        _usedKeys.push_back(key);
        _usedCells.push_back(cell);
        // A pooled cell still carries its old rectangle, so the first point replaces it instead of
        // widening it.
        cell->MinX = cell->MaxX = x;
        cell->MinZ = cell->MaxZ = z;
    } else {
        cell->MinX = std::min(cell->MinX, x);
        cell->MaxX = std::max(cell->MaxX, x);
        cell->MinZ = std::min(cell->MinZ, z);
        cell->MaxZ = std::max(cell->MaxZ, z);
    }
    cell->Indices.push_back(index);
    cell->Points.emplace_back(x, z);
}

const std::array<SeparationCell*, 9>& SeparationGrid::NeighboursOf(SeparationCell& cell, int32_t cx, int32_t cz) const {
    if (!cell.NeighboursReady) {
        int k = 0;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx)
                cell.Neighbours[static_cast<size_t>(k++)] =
                    Find(CellKey(static_cast<int32_t>(static_cast<uint32_t>(cx) + static_cast<uint32_t>(dx)),
                                 static_cast<int32_t>(static_cast<uint32_t>(cz) + static_cast<uint32_t>(dz))));
        cell.NeighboursReady = true;
    }
    return cell.Neighbours;
}

}  // namespace lf
