#pragma once
// The driver's player: it steers the squad with the pointer as a fair player would, reading only what the
// screen shows (the numbers over the gates ahead, the obstacles with what they carry, the crowds coming), until
// the run stops or its time is up.
#include <string>

namespace lf {

class Driver;

class Bot {
public:
    // Taps Start when the run has not begun, then plays for up to `seconds` of game time; the answer says how
    // the run stands when it stops: "won", "lost", "stopped" (paused by a screen) or "time".
    static std::string Play(Driver& driver, double seconds);
};

}  // namespace lf
