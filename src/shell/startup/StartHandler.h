#pragma once
// The start of play in a freshly entered game scene: a theme tune, then the current level.
namespace lf {

class StartHandler {
public:
    // Guarded: a failure is logged and ends only this call.
    static void Start();
};

}  // namespace lf
