#pragma once
// The gates as an editor would have made them: a translucent pane between two pillars with its number in white
// on a dark outline, big enough to read from 30 m; split and fixed gates with their sides; the reward gate of
// the side lanes. Each is carried toward the squad by its mover.
#include <vector>

#include "foundation/pools/PoolConfigData.h"

namespace lf {

// The width of the track that a gate of slot 3 spans, in metres.
inline constexpr float kGateLaneWidth = 4.4f;  // two half-width gates 2.2 m apart meet

// Registers the five gate templates and tells the pools their component types.
void RegisterGateTemplates();

// The pool rows of the gates, for the pool configuration.
std::vector<PoolData> GatePoolRows();

}  // namespace lf
