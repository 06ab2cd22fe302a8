#pragma once
// Draws each frame of the world into the host's surface, when the host has one: the scene's cameras, then
// the canvas. Off when drawing is off; the world runs the same either way.
#include <functional>
#include <memory>

#include "engine/render/SceneRenderer.h"
#include "engine/scene/Engine.h"

namespace lf {

class Renderer;
class UiBatch;

class DrawingSystem : public EngineSystem {
public:
    DrawingSystem();
    ~DrawingSystem() override;

    // Where the canvas of this frame comes from (the UI system); none by default.
    void SetUiSource(std::function<const UiBatch*()> source) { _uiSource = std::move(source); }

    void OnDraw() override;
    void OnShutdown() override;
    // The GPU copies that the next frame does not draw are freed after it.
    void OnReleaseUnused() override;

    // Draws now, whether or not the host draws every frame (pictures of the driver).
    void DrawNow();
    const RenderFrame& LastFrame() const { return _scene.LastFrame(); }
    Renderer* ActiveRenderer() { return _renderer.get(); }

private:
    SceneRenderer _scene;
    std::unique_ptr<Renderer> _renderer;
    std::function<const UiBatch*()> _uiSource;
};

}  // namespace lf
