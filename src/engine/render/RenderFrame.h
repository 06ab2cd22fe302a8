#pragma once
// The description of one frame: cameras, light, fog and everything they may see. The scene fills it each frame
// and the renderer draws it without changing it; nothing in here refers back to scene objects.
#include "engine/core/Math.h"
#include "engine/render/FigurePose.h"
#include "engine/render/Material.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/TextLayout.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lf {

class Font;
class Mesh;
class Texture;
class UiBatch;

struct FogSettings {
    bool enabled = true;
    Color color = Color::Rgb(0xA8D8F0);
    float start = 25;  // metres from the camera
    float end = 55;
};

struct RenderSettings {
    Color ambient = Color::Rgb(0x8A9AC0);       // cool light from everywhere
    Vec3 sunDirection = {-0.35f, -0.8f, 0.5f};  // the way the sun's light travels
    Color sunColor = Color::Rgb(0xFFF0D8);      // warm
    float sunIntensity = 0.75f;
    FogSettings fog;
    bool outlines = true;  // the switch for every outline
    Color outlineColor = Color::Rgb(0x1B2030);
    float outlineWidth = 0.03f;  // metres
    float outlineDistance = 20;  // outlines only nearer than this: the squad and the crowd's nearest rows
    float lodDistance = 14;      // figures beyond this draw their far mesh; what it leaves out is a pixel or two there
    float flatDistance = 24;     // meshes that may be flat far away are drawn as pictures of themselves beyond this
    float shadowOpacity = 0.35f;
};

enum class ClearFlags : uint8_t { None = 0, Depth = 1, Color = 2, ColorAndDepth = 3 };

// A rectangle of pixels; y counts from the bottom, as GL does.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A normalised rectangle of the target; (0, 0) is the bottom left.
struct ViewRect {
    float x = 0, y = 0, width = 1, height = 1;
};

struct CameraView {
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};  // the camera looks along its +z
    float fieldOfView = 60;     // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 300;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height, metres
    ViewRect viewport;
    ClearFlags clear = ClearFlags::ColorAndDepth;
    Color clearColor = Color::Rgb(0xA8D8F0);
    uint32_t layerMask = ~0u;
    const Texture* target = nullptr;  // a render target, or the screen
    int depth = 0;                    // cameras draw in rising depth, those with targets first

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
};

struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 transform{1.0f};
    PropertyBlock properties;
    FigurePose pose;                // for figure meshes
    const Mesh* farMesh = nullptr;  // drawn instead beyond the settings' level-of-detail distance
    uint8_t layer = 0;
    bool outline = false;
    bool shadow = false;  // a soft blob on the ground under the object's origin
    float shadowRadius = 0.45f;
    // Beyond the settings' flat distance, a camera-facing picture of the mesh seen from its front (+z) side, as a
    // crowd that faces the camera shows it; opaque meshes only, and a figure in the nearest of a few frames of its
    // clip, without lean or kick.
    bool flatWhenFar = false;
};

struct Particle {
    Vec3 position{0.0f};
    float size = 0.1f;  // metres across
    Color color;
    float rotation = 0;  // radians about the view axis
};

// Camera-facing quads of one look; a batch is one draw.
struct ParticleBatch {
    std::span<const Particle> particles;
    const Texture* texture = nullptr;  // none: a soft round dot
    BlendMode blend = BlendMode::Additive;
    uint8_t layer = 0;
};

struct TrailPoint {
    Vec3 position{0.0f};
    float width = 0.1f;
    Color color;
};

// A ribbon through its points, turned to face the camera.
struct TrailDraw {
    std::span<const TrailPoint> points;
    BlendMode blend = BlendMode::Additive;
    uint8_t layer = 0;
};

// Text in the world: its plane is the local x-y plane, read from the local -z side.
struct WorldText {
    std::string text;
    Font* font = nullptr;  // none: the renderer's default face
    Mat4 transform{1.0f};
    float size = 1;  // the font size (one em), metres
    Color color;
    Color outlineColor = Color::Rgb(0x1B2A4A);
    float outlineWidth = 0.12f;  // part of the size
    TextAlign align = TextAlign::Center;
    bool billboard = false;  // turn to face the camera about its position
    uint8_t layer = 0;
};

struct SpriteDraw {
    const Texture* texture = nullptr;  // none: plain colour
    Vec4 uv{0, 0, 1, 1};               // u0, v0, u1, v1; v runs down the image
    Mat4 transform{1.0f};
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Color color;
    BlendMode blend = BlendMode::Alpha;
    bool billboard = true;
    uint8_t layer = 0;
};

struct RenderFrame {
    RenderSettings settings;
    std::vector<CameraView> cameras;
    std::vector<MeshDraw> meshes;
    std::vector<ParticleBatch> particles;
    std::vector<TrailDraw> trails;
    std::vector<WorldText> texts;
    std::vector<SpriteDraw> sprites;
    const UiBatch* ui = nullptr;  // the canvas, drawn over every camera of the screen

    void Clear();
};

}  // namespace lf
