/*
 * Creates the renderer on the first draw that finds a surface, reuses it until shutdown, and skips
 * drawing without a host or surface. Each draw makes the surface's context current before the
 * renderer is created or used, then hands the UI batch and the letterboxed area to the scene
 * renderer.
 */
#include "engine/render/DrawingSystem.h"

#include "engine/host/GlSurface.h"
#include "engine/host/Host.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"

namespace lf {
// Defined here, where Renderer is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
DrawingSystem::DrawingSystem() = default;
DrawingSystem::~DrawingSystem() = default;

void DrawingSystem::OnDraw() {
    if (Host::HasCurrent() && Host::Current().CanDraw()) DrawNow();
}

void DrawingSystem::DrawNow() {
    if (!Host::HasCurrent()) return;
    GlSurface* surface = Host::Current().Surface();
    if (!surface) return;
    surface->MakeCurrent();
    if (!_renderer) {
        _renderer = std::make_unique<Renderer>();
        _renderer->SetDefaultFont(&Engine::Current().Static<FontLibrary>().Ui());
    }
    _scene.SetUi(_uiSource ? _uiSource() : nullptr);
    const glm::ivec2 drawable = surface->DrawableSize();
    _scene.Draw(*_renderer, drawable, LetterboxRect(drawable, kWidestScreenAspect));
}

void DrawingSystem::OnReleaseUnused() {
    if (_renderer) _renderer->ReleaseIdleAfterNextDraw();
}

void DrawingSystem::OnShutdown() {
    // GL objects go while their context still lives.
    if (_renderer && Host::HasCurrent() && Host::Current().Surface()) Host::Current().Surface()->MakeCurrent();
    _renderer.reset();
}

}  // namespace lf
