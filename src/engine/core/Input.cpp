/*
 * Turns the events queued since the last frame into this frame's lists, pointer position and
 * flags.
 */
#include "engine/core/Input.h"

#include <stdexcept>

namespace lf {
namespace {
thread_local Input* t_input = nullptr;
}

void Input::BeginFrame() {
    // Swapping lets both vectors keep their memory from frame to frame.
    _events.swap(_pending);
    _pending.clear();
    _keys.swap(_pendingKeys);
    _pendingKeys.clear();
    _previousPosition = _position;
    _downThisFrame = _upThisFrame = false;
    for (const PointerEvent& event : _events) {
        _position = event.position;
        if (event.kind == PointerEvent::Kind::Down) {
            // A new touch may land far from the last one; starting the delta here keeps that jump
            // from counting as a drag.
            if (!_held) _previousPosition = _position;
            _held = true;
            _downThisFrame = true;
        } else if (event.kind == PointerEvent::Kind::Up) {
            // A press and release in one frame set both flags and leave the pointer not held.
            _held = false;
            _upThisFrame = true;
        }
    }
}

bool Input::KeyDownThisFrame(int32_t key) const {
    for (const KeyEvent& event : _keys)
        if (event.key == key && event.down) return true;
    return false;
}

Input& Input::World() {
    if (!t_input) throw std::logic_error("no world input on this thread");
    return *t_input;
}

void Input::SetWorld(Input* input) { t_input = input; }

}  // namespace lf
