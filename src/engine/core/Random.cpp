/*
 * Turns one seed into a repeatable sequence of numbers and gives each thread a current source,
 * which must be set before World is called.
 */
#include "engine/core/Random.h"

#include <stdexcept>

namespace lf {
namespace {

thread_local Random* t_world = nullptr;

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances the local seed on each call, so the four words differ and cannot all be
    // zero, a state NextU64 would never leave.
    for (uint64_t& word : _state) word = SplitMix(seed);
}

uint64_t Random::NextU64() {
    const uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    const uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first because the difference can exceed int32_t: from -2000000000 to 2000000000 the
    // span is 4000000000.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int32_t>(min + static_cast<int64_t>(NextU64() % span));
}

float Random::Range(float min, float max) {
    // The top 24 bits fit a float exactly; dividing by their largest value lets unit reach 1.
    const float unit = static_cast<float>(NextU64() >> 40) / static_cast<float>((1ull << 24) - 1);
    return min + (max - min) * unit;
}

Random& Random::World() {
    if (!t_world) throw std::logic_error("no world random source on this thread");
    return *t_world;
}

void Random::SetWorld(Random* random) { t_world = random; }

}  // namespace lf
