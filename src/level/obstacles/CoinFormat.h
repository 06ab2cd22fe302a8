#pragma once
// The one display form of currency amounts: 999, 1K, 1.5K, 99.9K, 100K ... T, then a, b ... z, aa, ab.
// Tenths are truncated, never rounded up, and the point is a full stop in every language.
#include <string>

#include "engine/data/BigInt.h"

namespace lf::Coin {

std::string FormatValue(const BigInt& value);
// The suffix of a power of 1000: "" for 0, "K" for 1 ... "T" for 4, then bijective base 26 in lower case.
std::string GetSuffix(int index);

}  // namespace lf::Coin
