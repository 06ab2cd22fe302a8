#pragma once
// What every endless placement shares: a chunk record moved to the chunk's place with its hit-point bonus.
namespace lf {

template <typename Record>
Record Raised(Record record, float chunkZ, float hpMultiplier) {
    record.pos.z += chunkZ;
    record.hp *= hpMultiplier;
    return record;
}

}  // namespace lf
