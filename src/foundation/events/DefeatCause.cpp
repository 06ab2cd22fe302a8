/*
 * Looks up the analytics name by enum number, so the name table must keep the enum's order; a
 * number outside it, such as 9, becomes "9".
 */
#include "foundation/events/DefeatCause.h"

namespace lf {

std::string LoseReason(DefeatCause cause) {
    static const char* const kNames[] = {"unknown", "gate",   "boss",    "enemy", "object",
                                         "tire",    "barrel", "barrier", "pod"};
    const auto index = static_cast<int32_t>(cause);
    return index >= 0 && index < 9 ? kNames[index] : std::to_string(index);
}

}  // namespace lf
