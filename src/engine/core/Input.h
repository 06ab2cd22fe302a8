#pragma once
// The one pointer (mouse or touch) and the keys of the current world, as the host reported them for this
// frame. Positions are screen pixels from the top left.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace lf {

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    Vec2 position{0.0f};
};

struct KeyEvent {
    int32_t key = 0;  // the host's key code; letters and digits are their ASCII codes, F1 is 0x4000003A
    bool down = true;
};

class Input {
public:
    static constexpr int32_t kKeyF1 = 0x4000003A;

    // Fed by the host before the frame runs.
    void Push(const PointerEvent& event) { _pending.push_back(event); }
    void PushKey(const KeyEvent& event) { _pendingKeys.push_back(event); }
    // Makes the pushed events this frame's events.
    void BeginFrame();

    bool PointerHeld() const { return _held; }
    bool PointerDownThisFrame() const { return _downThisFrame; }
    bool PointerUpThisFrame() const { return _upThisFrame; }
    Vec2 PointerPosition() const { return _position; }
    // Movement of the pointer during this frame.
    Vec2 PointerDelta() const { return _position - _previousPosition; }
    const std::vector<PointerEvent>& Events() const { return _events; }
    const std::vector<KeyEvent>& Keys() const { return _keys; }
    bool KeyDownThisFrame(int32_t key) const;

    // The input of the world that runs on this thread.
    static Input& World();
    static void SetWorld(Input* input);

private:
    std::vector<PointerEvent> _pending, _events;
    std::vector<KeyEvent> _pendingKeys, _keys;
    Vec2 _position{0.0f}, _previousPosition{0.0f};
    bool _held = false, _downThisFrame = false, _upThisFrame = false;
};

}  // namespace lf
