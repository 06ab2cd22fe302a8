/*
 * Lays out squad positions from the centre outward. ComputeFormationSlots settles none, one and
 * two soldiers itself and deals the rest out ring by ring to PlaceRing, which spaces them by equal
 * angles from RingStartAngle and widens the shared SlotDepth. Nothing is kept between calls, and
 * inner slots come before outer ones in the list.
 */
#include "run/squad/FormationSlots.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace lf {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegrees = kPi / 180.0f;

int32_t RingCapacity(int32_t ring) { return 6 * ring; }

void PlaceRing(int32_t ring, int32_t count, float spacingX, float spacingZ, std::vector<Vec3>& slots,
               SlotDepth& depth) {
    const float radiusX = static_cast<float>(ring) * spacingX;
    const float radiusZ = static_cast<float>(ring) * spacingZ;
    // One or two leftover soldiers stand on the x axis, where z is 0, so the depth needs no
    // update.
    if (count == 1) {
        slots.emplace_back(radiusX, 0.0f, 0.0f);
        return;
    }
    if (count == 2) {
        slots.emplace_back(-radiusX, 0.0f, 0.0f);
        slots.emplace_back(radiusX, 0.0f, 0.0f);
        return;
    }
    const float start = RingStartAngle(ring, count);
    const float step = 2.0f * kPi / static_cast<float>(count);
    for (int32_t i = 0; i < count; ++i) {
        const float angle = start + static_cast<float>(i) * step;
        const Vec3 slot(radiusX * std::cos(angle), 0.0f, radiusZ * std::sin(angle));
        depth.minZ = std::min(depth.minZ, slot.z);
        depth.maxZ = std::max(depth.maxZ, slot.z);
        slots.push_back(slot);
    }
}

}  // namespace

float RingStartAngle(int32_t ring, int32_t count) {
    // The first ring's usual sizes start where they look balanced from behind: a point ahead for three, a
    // square for four, a flat back for five and six.
    if (ring == 1) {
        switch (count) {
            case 3:
                return kPi / 2.0f;
            case 4:
                return kPi / 4.0f;
            case 5:
                return kPi / 10.0f;
            case 6:
                return kPi / 6.0f;
            default:
                break;
        }
    }
    // Ring 2 with 12 slots starts at 34 + 15 = 49 degrees. The max keeps a count of 0 from
    // dividing by zero.
    const float degrees = 17.0f * static_cast<float>(ring) + 180.0f / static_cast<float>(std::max(count, 1));
    return degrees * kDegrees;
}

SlotDepth ComputeFormationSlots(int32_t count, float spacingX, float spacingZ, std::vector<Vec3>& slots) {
    slots.clear();
    SlotDepth depth;
    if (count <= 0) return depth;
    const auto wanted = static_cast<size_t>(count);
    // 20 soldiers reserve room for 32, so a squad growing one by one seldom reallocates.
    if (slots.capacity() < wanted) slots.reserve(std::bit_ceil(wanted));
    if (count == 1) {
        slots.emplace_back(0.0f);
        return depth;
    }
    if (count == 2) {
        slots.emplace_back(-spacingX * 0.5f, 0.0f, 0.0f);
        slots.emplace_back(spacingX * 0.5f, 0.0f, 0.0f);
        return depth;
    }
    slots.emplace_back(0.0f);
    int32_t remaining = count - 1;
    for (int32_t ring = 1; remaining > 0; ++ring) {
        // For 20 soldiers the 19 beyond the centre split into 6, 12 and 1; the last stands alone
        // on ring 3.
        const int32_t onRing = std::min(remaining, RingCapacity(ring));
        PlaceRing(ring, onRing, spacingX, spacingZ, slots, depth);
        remaining -= onRing;
    }
    return depth;
}

}  // namespace lf
