#pragma once
// The squad's nearest-slot assignment without comparing every soldier with every slot: the free slots sit in a
// flat grid, and a search walks outward from the soldier's cell only until no unseen cell can hold a nearer
// slot. The result is the same as that of the plain scan: the free slot at the smallest squared distance, ties
// to the lower slot index.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace lf {

class NearestSlotSearch {
public:
    // Every slot of `slots` becomes free. The list must stay unchanged while slots are taken.
    void Reset(const std::vector<Vec3>& slots);

    // Takes the free slot nearest to `position` and returns its index; -1 when no slot is free or every
    // distance is infinite or not a number.
    int32_t TakeNearest(Vec3 position);

private:
    struct Cell {
        int32_t first = 0;  // into _cellSlots
        int32_t freeCount = 0;
    };

    int32_t ColumnOf(float x) const;
    int32_t RowOf(float z) const;
    void SearchCell(int32_t column, int32_t row, Vec3 position, int32_t& best, float& bestDistance,
                    int32_t& bestEntry) const;
    void Take(int32_t entry);

    const std::vector<Vec3>* _slots = nullptr;
    std::vector<Cell> _cells;
    std::vector<int32_t> _cellSlots;  // slot indices by cell; a cell's free ones come first
    std::vector<int32_t> _cellOfSlot;
    int32_t _columns = 0, _rows = 0;
    float _minX = 0, _minZ = 0;
    float _cellX = 1, _cellZ = 1;  // metres
    int32_t _freeCount = 0;
};

}  // namespace lf
