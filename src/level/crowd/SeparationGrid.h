#pragma once
// The movers' spatial grid for separation: cells of one size over x and z, each with the registry indices of
// the movers in it, the rectangle they span and its 3 x 3 block of neighbours. Cells are pooled and the table
// is open-addressed, so that rebuilding it every separation frame allocates nothing once it has been as full.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace lf {

struct SeparationCell {
    static constexpr int32_t kInitialCapacity = 16;

    SeparationCell() {
        Indices.reserve(kInitialCapacity);
        Points.reserve(kInitialCapacity);
    }

    std::vector<int32_t> Indices;
    std::vector<Vec2> Points;  // x and z of each member, beside its index, so that a search reads them in a row
    // dz = -1, 0, 1 outside, dx = -1, 0, 1 inside; null where no cell exists.
    std::array<SeparationCell*, 9> Neighbours{};
    bool NeighboursReady = false;
    float MinX = 0, MaxX = 0, MinZ = 0, MaxZ = 0;
};

// A cell's coordinates: floor of x and z over the cell size. A quotient that is not finite or does not fit
// gives the smallest 32-bit integer.
int32_t CellCoordinate(float position, float cellSize);
// cx in the high 32 bits, cz as an unsigned 32-bit value in the low ones.
uint64_t CellKey(int32_t cx, int32_t cz);

class SeparationGrid {
public:
    // Every cell goes back to the spare stack, emptied and with its neighbours not ready.
    void Clear();
    // The cell for `key`, from the table or, when new, from the spare stack; widens its rectangle to (x, z).
    void Add(int32_t index, float x, float z, float cellSize);
    SeparationCell* Find(uint64_t key) const;
    // The cell's 3 x 3 block, filled from the table on first use in a build.
    const std::array<SeparationCell*, 9>& NeighboursOf(SeparationCell& cell, int32_t cx, int32_t cz) const;

    size_t CellCount() const { return _usedKeys.size(); }
    const std::vector<uint64_t>& UsedKeys() const { return _usedKeys; }
    size_t SpareCount() const { return _spares.size(); }

private:
    struct Slot {
        uint64_t key = 0;
        SeparationCell* cell = nullptr;  // null: the slot is free
    };

    size_t SlotOf(uint64_t key) const;
    void Grow();
    SeparationCell* TakeSpare();

    std::vector<Slot> _table;  // a power of two long, at most half full
    std::vector<uint64_t> _usedKeys;
    std::vector<SeparationCell*> _usedCells;
    std::vector<size_t> _usedSlots;  // of the table, for clearing it without probing
    std::vector<SeparationCell*> _spares;
    std::vector<std::unique_ptr<SeparationCell>> _cells;  // every cell ever made
};

}  // namespace lf
