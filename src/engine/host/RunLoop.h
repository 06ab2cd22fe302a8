#pragma once
// Drives a world from its host: input and device callbacks, one frame, presentation.
namespace lf {

class Engine;
class Host;

// One frame; false once the host wants to quit.
bool RunFrame(Host& host, Engine& engine);

}  // namespace lf
