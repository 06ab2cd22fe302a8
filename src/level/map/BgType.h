#pragma once
// The ten backgrounds a level can be played in front of, and the two track kinds of the map records.
#include <cstdint>

namespace lf {

enum class BgType : int32_t {
    Bridge = 0,
    City = 1,
    Sewer = 2,
    Desert = 3,
    Winter = 4,
    Park = 5,
    Field = 6,
    Desert_2 = 7,
    Aqua = 8,
    Hospital = 9,
};

inline constexpr int32_t kBgTypeCount = 10;

enum class MapType : int32_t { Bridge = 0, City = 1 };

}  // namespace lf
