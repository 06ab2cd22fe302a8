#pragma once
// Whether the application has focus, as the device last said (true until it says otherwise). The engine
// records it with every focus callback, so a component that missed one, or did not exist yet, can ask.

namespace lf {

struct ApplicationFocus {
    bool focused = true;

    // False only while an engine is current and the device said the focus went.
    static bool Has();
};

}  // namespace lf
