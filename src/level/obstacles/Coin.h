#pragma once
// The floating coin label over a destroyed enemy, boss, barrel or tire tower: it shows what was paid for four
// seconds and then goes back to its pool. Its static FormatValue is the one display form of currency amounts.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DelayedCall.h"
#include "engine/core/Ref.h"
#include "engine/data/BigInt.h"
#include "foundation/singletons/BaseMono.h"

namespace lf {

class TextMesh;

class Coin : public BaseMono {
public:
    Ref<TextMesh> valueText;
    int32_t time = 4000;  // milliseconds of game time on show

    // 999, 1K, 1.5K, 99.9K, 100K ... T, then a, b ... z, aa, ab. Tenths are truncated, never rounded up, and
    // the point is a full stop in every language.
    static std::string FormatValue(const BigInt& value);
    // The suffix of a power of 1000: "" for 0, "K" for 1 ... "T" for 4, then bijective base 26 in lower case.
    static std::string GetSuffix(int index);

    // Coins on show now, in this world.
    static int32_t ActiveVisualCount();

    // Shows `value`, or `displayText` when given, and schedules the return to the pool.
    void Setup(const BigInt& value, const std::optional<std::string>& displayText);
    const BigInt& Value() const { return _value; }
    int32_t LifeToken() const { return _lifeToken; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Release(int32_t token);

    BigInt _value;
    int32_t _lifeToken = 0;  // grows at every set-up and switch-off; a release of an older token is dropped
    DelayedCall _release;
};

}  // namespace lf
