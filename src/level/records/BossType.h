#pragma once
// The kinds of boss; a record's kind selects the pool its boss comes from.
#include <cstdint>
#include <span>
#include <string_view>

namespace lf {

enum class BossType : int32_t {
    Brute,
    Worker,
    Scientist,
    Rider,
    Scarecrow,
    MutantDoctor,
    KingKong,
    Fatass,
    Chicken,
    Bear
};

inline constexpr std::string_view BossTypeNames[] = {"Brute",        "Worker",   "Scientist", "Rider",   "Scarecrow",
                                                     "MutantDoctor", "KingKong", "Fatass",    "Chicken", "Bear"};
inline std::span<const std::string_view> NamesOf(BossType) { return BossTypeNames; }

}  // namespace lf
