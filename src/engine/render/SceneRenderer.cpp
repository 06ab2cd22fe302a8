/*
 * Turns the registry's enabled components into one reused frame and hands it to the renderer. Draw
 * collects first and attaches the canvas afterwards, because Collect starts by clearing the frame,
 * canvas pointer included. Transforms, colours and strings are copied, but meshes, materials,
 * textures, particles and trail points are only pointed to, so they must stay alive and in place
 * until the renderer has drawn.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

// The mask keeps the number within 0 to 31, one for each bit of a camera's 32-bit layerMask; layer
// 33 would wrap to 1.
uint8_t LayerOf(const Component& component) { return uint8_t(component.Owner().Layer() & 31); }

void CollectSettings(RenderFrame& frame, const RenderRegistry& registry) {
    const RenderEnvironment& environment = RenderEnvironment::Current();
    RenderSettings& settings = frame.settings;
    settings.fog = environment.fog;
    settings.ambient = environment.ambient;
    settings.outlines = environment.outlines;
    settings.outlineColor = environment.outlineColor;
    settings.outlineWidth = environment.outlineWidth;
    settings.outlineDistance = environment.outlineDistance;
    settings.lodDistance = environment.lodDistance;
    settings.flatDistance = environment.flatDistance;
    settings.shadowOpacity = environment.shadowOpacity;
    // Only the first light in the list acts as the sun. Removal moves the last item into the gap,
    // so with lights A, B and C, disabling A makes C the sun.
    if (!registry.lights.Items().empty()) {
        const Light& sun = *registry.lights.Items().front();
        settings.sunDirection = sun.Tf().Forward();
        settings.sunColor = sun.color;
        settings.sunIntensity = sun.intensity;
    } else {
        // Direction and colour keep the values of an earlier frame here, as Clear does not reset
        // settings.
        settings.sunIntensity = 0;
    }
}

}  // namespace

void SceneRenderer::Collect(RenderFrame& frame) {
    frame.Clear();
    const RenderRegistry& registry = RenderRegistry::Current();
    CollectSettings(frame, registry);
    for (const Camera* camera : registry.cameras.Items()) frame.cameras.push_back(camera->View());
    // An upper bound, since renderers without a mesh or material are skipped; the vector grows at
    // most once per frame.
    frame.meshes.reserve(registry.meshes.Items().size());
    for (const MeshRenderer* renderer : registry.meshes.Items()) {
        if (!renderer->mesh || !renderer->material) continue;
        MeshDraw& draw = frame.meshes.emplace_back();
        draw.mesh = renderer->mesh.get();
        draw.farMesh = renderer->farMesh.get();
        draw.material = renderer->material.get();
        draw.transform = renderer->Tf().LocalToWorld();
        draw.properties = renderer->properties;
        draw.pose = renderer->pose;
        draw.layer = LayerOf(*renderer);
        draw.outline = renderer->outline;
        draw.shadow = renderer->shadow;
        draw.shadowRadius = renderer->shadowRadius;
        draw.flatWhenFar = renderer->flatWhenFar;
    }
    for (const TextMesh* text : registry.texts.Items()) {
        if (text->text.empty()) continue;
        WorldText& draw = frame.texts.emplace_back();
        draw.text = text->text;
        draw.font = text->font;
        draw.transform = text->Tf().LocalToWorld();
        draw.size = text->fontSize;
        draw.color = text->color;
        draw.outlineColor = text->outlineColor;
        draw.outlineWidth = text->outlineWidth;
        draw.align = text->align;
        draw.billboard = text->billboard;
        draw.layer = LayerOf(*text);
    }
    // A sprite without a texture is kept, because null means plain colour.
    for (const SpriteRenderer* sprite : registry.sprites.Items()) {
        SpriteDraw& draw = frame.sprites.emplace_back();
        draw.texture = sprite->texture.get();
        draw.uv = sprite->uv;
        draw.transform = sprite->Tf().LocalToWorld();
        draw.size = sprite->size;
        draw.pivot = sprite->pivot;
        draw.color = sprite->color;
        draw.blend = sprite->blend;
        draw.billboard = sprite->billboard;
        draw.layer = LayerOf(*sprite);
    }
    for (const ParticleRenderer* particles : registry.particles.Items()) {
        if (particles->particles.empty()) continue;
        // The batch views the component's own particles, so adding to them before the draw could
        // leave it dangling.
        frame.particles.push_back(
            {particles->particles, particles->texture.get(), particles->blend, LayerOf(*particles)});
    }
    for (const TrailRenderer* trail : registry.trails.Items()) {
        // A ribbon needs two points to have any length, so a trail of one is left out.
        if (trail->points.size() < 2) continue;
        frame.trails.push_back({trail->points, trail->blend, LayerOf(*trail)});
    }
}

void SceneRenderer::Draw(Renderer& renderer, glm::ivec2 drawableSize, PixelRect screen) {
    Collect(_frame);
    _frame.ui = _ui;
    renderer.Draw(_frame, drawableSize, screen);
}

}  // namespace lf
