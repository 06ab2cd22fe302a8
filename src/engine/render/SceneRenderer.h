#pragma once
// Turns the world's enabled cameras, lights and drawable components into a RenderFrame, and draws it. It reads
// the scene and changes nothing in it; without it the game runs the same.
#include "engine/render/RenderFrame.h"

namespace lf {

class Renderer;

class SceneRenderer {
public:
    // Fills `frame` (cleared first) from the current engine's world.
    static void Collect(RenderFrame& frame);

    // The UI canvas to draw over the cameras this frame; none by default.
    void SetUi(const UiBatch* ui) { _ui = ui; }
    // Collects and draws the current world; `screen` is the part of the drawable that shows the game.
    void Draw(Renderer& renderer, glm::ivec2 drawableSize, PixelRect screen);
    const RenderFrame& LastFrame() const { return _frame; }

private:
    RenderFrame _frame;
    const UiBatch* _ui = nullptr;
};

}  // namespace lf
