#pragma once
// Unpredictable bytes from the operating system's generator, for identifiers that must not repeat across
// installs. Game logic that must replay uses the world's seeded Random instead.
#include "engine/data/Bytes.h"

namespace lf {

Bytes SecureRandomBytes(size_t count);

}  // namespace lf
