/*
 * Holds the GLSL text of the world, interface and finishing programs, pasted together at compile
 * time from string literals and shared macros. The sources carry no version line, so whatever
 * compiles them has to put one in front, before the defines that choose a mesh variant. A
 * program's stages meet through the names of their varyings, and QuadFragment's inputs are written
 * in full by both ParticleVertex and QuadVertex. With outline keys on, MeshFragment stores a
 * nearness key in alpha instead of opacity, and FinishFragment reads it back beside the colour to
 * find the edges. A change to the key's scale therefore has to be made in both.
 */
#include "engine/render/Shaders.h"

namespace lf::shaders {

// Linear fog by distance from the camera in metres, shared by every world program; FogFactor takes a place.
#define LF_FOG_AT                                                                      \
    "uniform vec4 uFog; // start, end, enabled\n"                                      \
    "uniform vec3 uFogColor;\n"                                                        \
    "float FogAt(float distance) {\n"                                                  \
    "    if (uFog.z < 0.5) return 0.0;\n"                                              \
    "    return clamp((distance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);\n" \
    "}\n"

// For programs that pass the world place as a varying, as the blobs and quads do. The place is
// linear across a flat triangle, so measuring the distance per pixel is exact. This already
// contains LF_FOG_AT, so a source that pastes both would define the fog uniforms and FogAt twice.
// FogAt's parameter hides the built-in distance function only within FogAt, which leaves FogFactor
// free to call it. With fog from 40 to 120, a place 80 away gets (80 - 40) / 80 = 0.5. The floor
// of 0.001 avoids dividing by zero when start and end are equal.
#define LF_FOG                        \
    LF_FOG_AT                         \
    "uniform vec3 uCameraPosition;\n" \
    "float FogFactor(vec3 world) { return FogAt(distance(world, uCameraPosition)); }\n"

// The vertex work of every draw runs on the one thread that calls GL when there is no GPU, and the pixels on all
// the others. So a figure, with many vertices and few pixels, is lit per pixel, and the rest of the world, with
// few vertices and many pixels, per vertex; its faces are flat, so it looks the same.
const char* const MeshVertex = R"(
#if defined(FIGURE) && !defined(OUTLINE)
#define LIGHT_PER_PIXEL
#endif
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aSmoothNormal;
layout(location = 4) in float aBone;
// The instance: the rows of its affine placement, tint, parameters, pose and flags (see MeshPass).
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aParams;  // progress, emission, bounce, recoil
// The pose, turned into the cosine and sine of each joint's angle once per figure.
layout(location = 10) in vec4 aLegs;      // left leg, right leg
layout(location = 11) in vec4 aArms;      // left arm, right arm (which holds the weapon)
layout(location = 12) in vec4 aHeadBody;  // head, waist
layout(location = 13) in vec4 aFeet;      // roll into a turn, fall over backwards
layout(location = 14) in vec4 aFlags;     // outlined

uniform mat4 uViewProjection;
uniform vec4 uMaterialColor;
uniform vec4 uMaterial;  // use vertex colour, lit, emission, fog
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec4 uOutlineColor;
uniform float uOutlineWidth;
uniform float uOutlineKeys;  // 1: opaque surfaces mark in alpha whether the finishing pass outlines them
#ifdef FIGURE
uniform vec3 uPivots[8];
#endif

out vec4 vColor;
#ifdef LIGHT_PER_PIXEL
out vec3 vNormal;
out float vEmission;
#endif
#ifdef DISSOLVE
out vec3 vWorld;
out float vProgress;
#endif

#ifdef FIGURE
const int Root = 0, Body = 1, Head = 2, ArmLeft = 3, ArmRight = 4, LegLeft = 5, LegRight = 6, Weapon = 7;

// Turns about the x or z axis by an angle given as its cosine and sine. Written out, as a matrix costs three
// times the arithmetic on the CPU's rasteriser.
vec3 TurnX(vec3 v, vec2 cs) { return vec3(v.x, cs.x * v.y - cs.y * v.z, cs.y * v.y + cs.x * v.z); }
vec3 TurnZ(vec3 v, vec2 cs) { return vec3(cs.x * v.x - cs.y * v.y, cs.y * v.x + cs.x * v.y, v.z); }

// Poses the vertex and its normal. Each vertex turns about at most three joints: its limb's, the waist (above
// the legs) and the feet. The pivot is chosen by comparison, as indexing a uniform by the bone costs a load a lane.
void PoseVertex(inout vec3 position, inout vec3 normal) {
    int bone = int(aBone + 0.5);
    bool rightArm = bone == ArmRight || bone == Weapon;
    vec2 limb = bone == ArmLeft ? aArms.xy
              : rightArm ? aArms.zw
              : bone == LegLeft ? aLegs.xy
              : bone == LegRight ? aLegs.zw
              : bone == Head ? aHeadBody.xy : vec2(1.0, 0.0);
    vec3 pivot = bone == ArmLeft ? uPivots[ArmLeft]
               : rightArm ? uPivots[ArmRight]
               : bone == LegLeft ? uPivots[LegLeft]
               : bone == LegRight ? uPivots[LegRight] : uPivots[Head];
    if (bone == Weapon) position.z -= aParams.w;
    position = pivot + TurnX(position - pivot, limb);
    normal = TurnX(normal, limb);
    if (bone != Root && bone != LegLeft && bone != LegRight) {
        position = uPivots[Body] + TurnX(position - uPivots[Body], aHeadBody.zw);
        normal = TurnX(normal, aHeadBody.zw);
    }
    position = uPivots[Root] + TurnZ(TurnX(position - uPivots[Root], aFeet.zw), aFeet.xy);
    normal = TurnZ(TurnX(normal, aFeet.zw), aFeet.xy);
    position.y += aParams.z;
}
#endif

vec3 Place(vec3 v, float w) { return vec3(dot(aRow0, vec4(v, w)), dot(aRow1, vec4(v, w)), dot(aRow2, vec4(v, w))); }

void main() {
    vec3 position = aPosition;
#ifdef OUTLINE
    vec3 normal = aSmoothNormal;
#else
    vec3 normal = aNormal;
#endif
#ifdef FIGURE
    PoseVertex(position, normal);
#endif
    vec3 world = Place(position, 1.0);
    vec4 base = uMaterialColor * (uMaterial.x > 0.5 ? aColor * aTint : vec4(aColor.a * aTint.a));
#ifdef OUTLINE
    world += normalize(Place(normal, 0.0)) * uOutlineWidth;
    vColor = vec4(uOutlineColor.rgb, uOutlineColor.a * aColor.a * aTint.a);
#elif defined(LIGHT_PER_PIXEL)
    vNormal = Place(normal, 0.0);  // normalised per pixel; shapes here are scaled about evenly
    vEmission = uMaterial.z + aParams.y;
    vColor = base;
#else
    vec3 color = base.rgb;
    if (uMaterial.y > 0.5) {
        vec3 n = normalize(Place(normal, 0.0));
        float sun = max((dot(n, -uSunDirection) + 0.25) / 1.25, 0.0);
        color *= uAmbient * (0.85 + 0.15 * n.y) + uSunColor * sun;
    }
    vColor = vec4(color + base.rgb * (uMaterial.z + aParams.y), base.a);
#endif
    if (uOutlineKeys > 0.5) vColor.a = aFlags.x;
#ifdef DISSOLVE
    vWorld = world;
    vProgress = aParams.x;
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The pixel's distance from the camera, which its depth and place on the screen give without a varying: long
// triangles (the road, a wall) are fogged exactly, though the distance is not linear across them.
#define LF_PIXEL_DISTANCE                                                                                          \
    "uniform vec4 uViewport;  // pixels: left, bottom, width, height\n"                                            \
    "// Perspective: the tangents of half the view's width and height. Orthographic: half its width and height.\n" \
    "uniform vec2 uLens;\n"                                                                                        \
    "uniform vec3 uDepthRange;  // orthographic, near, far\n"                                                      \
    "float PixelDistance() {\n"                                                                                    \
    "    vec2 ndc = (gl_FragCoord.xy - uViewport.xy) / uViewport.zw * 2.0 - 1.0;\n"                                \
    "    if (uDepthRange.x > 0.5)\n"                                                                               \
    "        return length(vec3(ndc * uLens, mix(uDepthRange.y, uDepthRange.z, gl_FragCoord.z)));\n"               \
    "    return length(vec3(ndc * uLens, 1.0)) / gl_FragCoord.w;\n"                                                \
    "}\n"

// The LIGHT_PER_PIXEL test must match MeshVertex's, or the varyings of the two stages would not
// agree. Dissolving cuts the world into cells a ninth of a metre wide and drops those whose hash
// is below the progress: 0 keeps every cell and 1 drops every cell. Sunlight wraps past the side:
// a face square to the sun gets 1, an edge-on face 0.25 / 1.25 = 0.2, and it reaches 0 at a dot of
// -0.25. With outline keys on, incoming alpha is the outlined flag. At a key range of 24, a
// surface 6 away stores 0.75, and one beyond 24 still stores 1/255.
const char* const MeshFragment = R"(
#if defined(FIGURE) && !defined(OUTLINE)
#define LIGHT_PER_PIXEL
#endif
in vec4 vColor;
#ifdef LIGHT_PER_PIXEL
in vec3 vNormal;
in float vEmission;
#endif
#ifdef DISSOLVE
in vec3 vWorld;
in float vProgress;
#endif
uniform vec4 uMaterial;  // use vertex colour, lit, emission, fog
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uOutlineKeys;
uniform float uKeyRange;  // metres over which the outline key falls from 1 to 0
out vec4 fragColor;

#ifdef DISSOLVE
float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
#endif

)" LF_FOG_AT LF_PIXEL_DISTANCE R"(

void main() {
#ifdef DISSOLVE
    if (Hash(floor(vWorld * 9.0)) < vProgress) discard;
#endif
    vec3 color = vColor.rgb;
#ifdef LIGHT_PER_PIXEL
    if (uMaterial.y > 0.5) {
        vec3 n = normalize(vNormal);
        float sun = max((dot(n, -uSunDirection) + 0.25) / 1.25, 0.0);
        color *= uAmbient * (0.85 + 0.15 * n.y) + uSunColor * sun;
    }
    color += vColor.rgb * vEmission;
#endif
    float distance = PixelDistance();
    float fog = uMaterial.w > 0.5 ? FogAt(distance) : 0.0;
    float alpha = vColor.a;
    // The key: how near an outlined surface is, from 1 at the camera to 1/255 at the key's range; 0 for any
    // other surface. Linear in distance, so that one key step is the same depth near and far.
    if (uOutlineKeys > 0.5) alpha = vColor.a > 0.5 ? clamp(1.0 - distance / uKeyRange, 1.0 / 255.0, 1.0) : 0.0;
    fragColor = vec4(mix(color, uFogColor, fog), alpha);
}
)";

// A far mesh's picture on a square that faces the camera (see FlatPictures).
const char* const FlatVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPlace;  // centre, half side (m)
layout(location = 2) in vec4 aUv;     // u0, v0, u1, v1
layout(location = 3) in vec4 aTint;   // tint, emission
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vUv;
out vec4 vTint;
void main() {
    vec3 world = aPlace.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aPlace.w;
    vUv = mix(aUv.xy, aUv.zw, aCorner * 0.5 + 0.5);
    vTint = aTint;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The picture was taken on nothing, so its filtered edges carry their own coverage: dividing by it keeps the
// edge's colour. Flat pictures are never outlined.
const char* const FlatFragment = R"(
in vec2 vUv;
in vec4 vTint;
uniform sampler2D uPictures;
uniform float uOutlineKeys;
)" LF_FOG_AT LF_PIXEL_DISTANCE R"(
out vec4 fragColor;
void main() {
    vec4 picture = texture(uPictures, vUv);
    if (picture.a < 0.5) discard;
    vec3 color = picture.rgb / picture.a * vTint.rgb * (1.0 + vTint.a);
    fragColor = vec4(mix(color, uFogColor, FogAt(PixelDistance())), uOutlineKeys > 0.5 ? 0.0 : 1.0);
}
)";

// Lays each blob flat in the world's xz plane, whatever the slope beneath it. The square sits
// exactly at the centre's height, so any lift needed to keep it from flickering against the ground
// must already be in aBlob.y. Corners are meant to run from -1 to 1, because BlobFragment takes
// vLocal's length as the fraction of the radius and fades out at 1. With centre (3, 0.02, 5) and
// radius 0.5, corner (1, -1) lands at (3.5, 0.02, 4.5). That corner has a length of about 1.41, so
// it is fully clear and the visible shape is a disc.
const char* const BlobVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aBlob;  // centre, radius
uniform mat4 uViewProjection;
out vec2 vLocal;
out vec3 vWorld;
void main() {
    vLocal = aCorner;
    vWorld = aBlob.xyz + vec3(aCorner.x, 0.0, aCorner.y) * aBlob.w;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// The disc is at full opacity out to 0.35 of its radius, then fades smoothly to nothing at 1.
// Halfway, at 0.675, smoothstep gives 0.5, so an opacity of 0.4 becomes 0.2 before fog. Fog lowers
// the alpha instead of tinting the colour: the ground below has its own fog, and a blob at full
// fog should add nothing to it. The colour is not multiplied by alpha, so the blend has to do
// that. Clear pixels in the square's corners are not discarded, so with depth writes on they would
// hide things drawn later behind them.
const char* const BlobFragment = R"(
in vec2 vLocal;
in vec3 vWorld;
uniform float uOpacity;
)" LF_FOG R"(
out vec4 fragColor;
void main() {
    float r = length(vLocal);
    float alpha = uOpacity * (1.0 - smoothstep(0.35, 1.0, r)) * (1.0 - FogFactor(vWorld));
    fragColor = vec4(0.08, 0.1, 0.2, alpha);
}
)";

// Feeds QuadFragment, so it has to write every varying that shader reads, including an empty
// outline and an outline width of 0. The mode is a uniform, so all particles of one draw share it.
// Rotation is in radians and is applied to the corner before the camera axes, which spins the
// square about the line of sight, anticlockwise for positive angles. Size is the full side: with
// corners from -1 to 1, size 2 reaches 1 each way. The uv comes from the unrotated corner, so the
// picture turns with the square; corner (-1, 1) reads uv (0, 0).
const char* const ParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aParticle;  // position, size
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aRotation;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform float uMode;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out vec2 vParams;
void main() {
    float c = cos(aRotation), s = sin(aRotation);
    vec2 corner = vec2(c * aCorner.x - s * aCorner.y, s * aCorner.x + c * aCorner.y) * aParticle.w * 0.5;
    vWorld = aParticle.xyz + uCameraRight * corner.x + uCameraUp * corner.y;
    vUv = aCorner * vec2(0.5, -0.5) + 0.5;
    vColor = aColor;
    vOutline = vec4(0.0);
    vParams = vec2(uMode, 0.0);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// Positions arrive already in world space, so any turning towards the camera must be done before
// the vertices are written. Mode and outline travel with each vertex, which lets quads of
// different modes share a draw when they use the same texture. All corners of a quad must carry
// the same mode, because it is interpolated on the way to the pixel; QuadFragment rounds it, so
// 1.9999 still reads as 2 where plain truncation would give 1. The outline width is in
// distance-field units, not metres. For ribbons, uv.y must run from 0 to 1 across the band.
const char* const QuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec2 aParams;  // mode, outline width
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out vec2 vParams;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    vOutline = aOutline;
    vParams = aParams;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Modes: 0 texture times colour, 1 distance-field glyph with outline, 2 colour glyph, 3 soft dot, 4 ribbon.
#define LF_GLYPH                                                                                    \
    "vec4 Glyph(float distance, vec4 fill, vec4 outline, float outlineWidth) {\n"                   \
    "    float w = max(fwidth(distance), 0.0001) * 0.7;\n"                                          \
    "    float inside = smoothstep(0.5 - w, 0.5 + w, distance);\n"                                  \
    "    float edge = 0.5 - outlineWidth;\n"                                                        \
    "    float covered = outlineWidth > 0.0 ? smoothstep(edge - w, edge + w, distance) : inside;\n" \
    "    vec4 color = mix(outline, fill, inside);\n"                                                \
    "    return vec4(color.rgb, color.a * covered);\n"                                              \
    "}\n"

// Glyph takes 0.5 in the texture's alpha as the letter's edge and softens it over about a pixel by
// fwidth. An outline width of 0.12 moves the outer edge to 0.38, so a value of 0.45 shows outline
// and one of 0.6 shows fill, where the softening is narrow. Colour glyphs keep their own colours
// and take only alpha from the vertex. Dots stay full to 0.2 of their radius, ribbons to 0.3 of
// their half width. Almost clear pixels are discarded before fog is worked out, so they touch
// neither colour nor depth. Fog changes the colour but leaves alpha alone.
const char* const QuadFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in vec2 vParams;
uniform sampler2D uTexture;
)" LF_FOG LF_GLYPH R"(
out vec4 fragColor;
void main() {
    int mode = int(vParams.x + 0.5);
    vec4 color;
    if (mode == 1) color = Glyph(texture(uTexture, vUv).a, vColor, vOutline, vParams.y);
    else if (mode == 2) color = texture(uTexture, vUv) * vec4(1.0, 1.0, 1.0, vColor.a);
    else if (mode == 3) color = vColor * vec4(1.0, 1.0, 1.0, 1.0 - smoothstep(0.2, 1.0, length(vUv * 2.0 - 1.0)));
    else if (mode == 4) color = vColor * vec4(1.0, 1.0, 1.0, 1.0 - smoothstep(0.3, 1.0, abs(vUv.y * 2.0 - 1.0)));
    else color = texture(uTexture, vUv) * vColor;
    if (color.a <= 0.002) discard;
    float fog = FogFactor(vWorld);
    fragColor = vec4(mix(color.rgb, uFogColor, fog), color.a);
}
)";

// Canvas units start at the top left with y down, while clip space has y up, hence the flip. On a
// 1080 by 1920 canvas, point (270, 480) becomes (-0.5, 0.5) in clip space and (0.25, 0.25) in
// vScreen. UiFragment flips vScreen's y again, as its hole is given from the bottom left. The
// hole's axes are half extents: dividing the dot product by the squared length gives 1 at its
// edge, and a zero axis leaves the overlay whole. Depth is constant, so overlapping elements rely
// on draw order. Parameters must be equal at all corners of an element.
const char* const UiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec4 aParams;  // mode, then per mode
uniform vec2 uCanvasSize;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out vec4 vParams;
out vec2 vScreen;
void main() {
    vUv = aUv;
    vColor = aColor;
    vOutline = aOutline;
    vParams = aParams;
    vScreen = aPosition / uCanvasSize;
    gl_Position = vec4(aPosition.x / uCanvasSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uCanvasSize.y * 2.0, 0.0, 1.0);
}
)";

// Modes: 0 texture times colour, 1 distance-field glyph (outline width in params.y), 2 colour glyph, 3 rounded
// rectangle (uv is the point relative to its centre, params.yz its half size, params.w its corner radius),
// 4 dark overlay with a soft-edged oriented hole (uHole*).
const char* const UiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in vec4 vParams;
in vec2 vScreen;
uniform sampler2D uTexture;
uniform vec2 uHoleCenter;  // screen fractions from the bottom left
uniform vec2 uHoleAxisX;
uniform vec2 uHoleAxisY;
uniform vec2 uHoleShape;   // darkness, softness
uniform float uHoleOn;
)" LF_GLYPH R"(
out vec4 fragColor;

float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
    int mode = int(vParams.x + 0.5);
    vec4 color;
    if (mode == 1) {
        color = Glyph(texture(uTexture, vUv).a, vColor, vOutline, vParams.y);
    } else if (mode == 2) {
        color = texture(uTexture, vUv) * vec4(1.0, 1.0, 1.0, vColor.a);
    } else if (mode == 3) {
        float d = RoundedBox(vUv, vParams.yz, vParams.w);
        float w = max(fwidth(d), 0.0001);
        color = vColor * vec4(1.0, 1.0, 1.0, 1.0 - smoothstep(-w, w, d));
    } else if (mode == 4) {
        float alpha = uHoleShape.x;
        vec2 p = vec2(vScreen.x, 1.0 - vScreen.y) - uHoleCenter;
        if (uHoleOn > 0.5 && dot(uHoleAxisX, uHoleAxisX) > 0.0 && dot(uHoleAxisY, uHoleAxisY) > 0.0) {
            vec2 local = vec2(dot(p, uHoleAxisX) / dot(uHoleAxisX, uHoleAxisX),
                              dot(p, uHoleAxisY) / dot(uHoleAxisY, uHoleAxisY));
            float d = max((abs(local.x) - 1.0) * length(uHoleAxisX), (abs(local.y) - 1.0) * length(uHoleAxisY));
            alpha *= smoothstep(0.0, max(uHoleShape.y, 0.0001), d);
        }
        color = vec4(vColor.rgb, vColor.a * alpha);
    } else {
        color = texture(uTexture, vUv) * vColor;
    }
    fragColor = color;
}
)";

// One triangle that covers the viewport, made from the vertex index alone.
const char* const ScreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Finishes the world's picture on a screen without multisampling, and lays the effects over it.
// Smoothing: the pixel and its four side neighbours, read whole; where their brightness changes, the pixel takes
// half of their mean, which softens a stair step by a pixel; flat areas and faint changes keep their pixel as it is.
// Outlines: the same reads give the outline key (see MeshFragment) of the four neighbours. Where one is nearer than
// the pixel's own, the pixel lies just outside a nearer outlined surface and takes the outline's colour; where one
// is farther, the pixel is that surface's own edge, which an outline wider than a pixel and a little more covers
// too. Every read costs on every pixel of the screen, so there are no others, and none is filtered.
const char* const FinishFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec4 uOutlineColor;
uniform vec4 uOutline;  // on, key range (m), the outline's width in pixels at 1 m, fog on
uniform vec4 uFog;      // start, end
uniform vec3 uFogColor;
uniform sampler2D uEffects;  // premultiplied, laid over the finished world
out vec4 fragColor;

float Luma(vec3 c) { return dot(c, vec3(0.3, 0.59, 0.11)); }

float KeyDistance(float key) { return max((1.0 - key) * uOutline.y, 0.5); }

void main() {
    // The pictures are read at pixel centres without filtering, and their edges are clamped by the sampler,
    // which costs less than working out and clamping whole-pixel places here.
    vec4 centre = texture(uScene, vUv);
    vec4 tn = textureOffset(uScene, vUv, ivec2(0, 1));
    vec4 ts = textureOffset(uScene, vUv, ivec2(0, -1));
    vec4 te = textureOffset(uScene, vUv, ivec2(1, 0));
    vec4 tw = textureOffset(uScene, vUv, ivec2(-1, 0));
    float n = Luma(tn.rgb), s = Luma(ts.rgb), e = Luma(te.rgb), w = Luma(tw.rgb);
    float c = Luma(centre.rgb);
    float lo = min(c, min(min(n, s), min(e, w)));
    float hi = max(c, max(max(n, s), max(e, w)));
    // Half the pixel and an eighth of each neighbour softens a step without blurring it away.
    vec3 smoothed = 0.25 * (tn.rgb + ts.rgb + te.rgb + tw.rgb);
    float edge = step(max(0.06, hi * 0.2), hi - lo);
    vec3 color = mix(centre.rgb, smoothed, 0.5 * edge);
    if (uOutline.x > 0.5) {
        const float apart = 1.0 / 255.0;  // a key step, some 9 cm at the default range
        float key = centre.a;
        float nearest = max(max(tn.a, ts.a), max(te.a, tw.a));
        float farthest = min(min(tn.a, ts.a), min(te.a, tw.a));
        float cover = 0.0, at = KeyDistance(key);
        if (key > 0.0 && farthest < key - apart) cover = clamp(uOutline.z / at - 0.8, 0.0, 1.0);
        if (nearest > key + apart) {
            at = KeyDistance(nearest);
            cover = max(cover, clamp(uOutline.z / at, 0.0, 1.0));
        }
        float fog = uOutline.w > 0.5 ? clamp((at - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) : 0.0;
        color = mix(color, mix(uOutlineColor.rgb, uFogColor, fog), cover * uOutlineColor.a);
    }
    vec4 effects = texture(uEffects, vUv);
    fragColor = vec4(color * (1.0 - effects.a) + effects.rgb, 1.0);
}
)";

}  // namespace lf::shaders
