// The arithmetic of the coin display form, apart from the pop-up's behaviour.
#include <array>
#include <string_view>

#include "level/obstacles/Coin.h"

namespace lf {
namespace {

constexpr std::array<std::string_view, 5> Suffixes = {"", "K", "M", "B", "T"};

}  // namespace

std::string Coin::GetSuffix(int index) {
    if (index < 0) return {};
    if (index < static_cast<int>(Suffixes.size())) return std::string(Suffixes[index]);
    std::string text;
    // Letters count like spreadsheet columns, and taking 1 off before each division leaves no zero
    // digit: index 5 gives "a", 30 gives "z" and 31 gives "aa".
    for (int n = index - 4; n > 0; n /= 26) {
        n -= 1;
        text.insert(text.begin(), static_cast<char>('a' + n % 26));
    }
    return text;
}

std::string Coin::FormatValue(const BigInt& value) {
    const BigInt thousand(1000);
    if (value < thousand) return value.ToString();
    BigInt unit = thousand;
    int index = 1;
    while (value >= unit * thousand) {
        unit *= thousand;
        ++index;
    }
    const BigInt whole = value / unit;
    // Integer division cuts the tenths instead of rounding them: 1290 has whole 1 and tenths 290 *
    // 10 / 1000 = 2, so it shows "1.2K", while 150900 shows "150K".
    const BigInt tenths = (value % unit) * BigInt(10) / unit;
    if (whole >= BigInt(100) || tenths == BigInt(0)) return whole.ToString() + GetSuffix(index);
    return whole.ToString() + "." + tenths.ToString() + GetSuffix(index);
}

}  // namespace lf
