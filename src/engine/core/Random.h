#pragma once
// The world's random source, seeded by the host, so that the same seed and input give the same run.
#include <cstdint>

namespace lf {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t NextU64();
    // A whole number in [min, maxExclusive); min when the range is empty.
    int32_t Range(int32_t min, int32_t maxExclusive);
    // A number in [min, max], both ends included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

    // The random source of the world that runs on this thread.
    static Random& World();
    static void SetWorld(Random* random);

private:
    uint64_t _state[4];
};

}  // namespace lf
