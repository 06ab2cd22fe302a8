#include "engine/render/Shaders.h"

namespace lf::shaders {

// Linear fog by distance from the camera; shared by every world program.
#define LF_FOG                                                                                                 \
    "uniform vec3 uCameraPosition;\n"                                                                          \
    "uniform vec4 uFog; // start, end, enabled\n"                                                              \
    "uniform vec3 uFogColor;\n"                                                                                \
    "float FogFactor(vec3 world) {\n"                                                                          \
    "    if (uFog.z < 0.5) return 0.0;\n"                                                                      \
    "    return clamp((distance(world, uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);\n" \
    "}\n"

const char* const MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aSmoothNormal;
layout(location = 4) in float aBone;
layout(location = 5) in vec4 aModel0;
layout(location = 6) in vec4 aModel1;
layout(location = 7) in vec4 aModel2;
layout(location = 8) in vec4 aModel3;
layout(location = 9) in vec4 aTint;
layout(location = 10) in vec4 aParams;  // progress, emission, bounce, recoil
// The pose, turned into the cosine and sine of each joint's angle once per figure (see MeshPass).
layout(location = 11) in vec4 aLegs;      // left leg, right leg
layout(location = 12) in vec4 aArms;      // left arm, right arm (which holds the weapon)
layout(location = 13) in vec4 aHeadBody;  // head, waist
layout(location = 14) in vec4 aFeet;      // roll into a turn, fall over backwards

uniform mat4 uViewProjection;
uniform float uOutlineWidth;
#ifdef FIGURE
uniform vec3 uPivots[8];
#endif

out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vParams;

#ifdef FIGURE
const int Root = 0, Body = 1, Head = 2, ArmLeft = 3, ArmRight = 4, LegLeft = 5, LegRight = 6, Weapon = 7;

mat3 RotateX(vec2 cs) { return mat3(1.0, 0.0, 0.0, 0.0, cs.x, cs.y, 0.0, -cs.y, cs.x); }
mat3 RotateZ(vec2 cs) { return mat3(cs.x, cs.y, 0.0, -cs.y, cs.x, 0.0, 0.0, 0.0, 1.0); }

void PoseVertex(inout vec3 position, inout vec3 normal, inout vec3 smoothNormal) {
    int bone = int(aBone + 0.5);
    // Each vertex turns about at most three joints: its limb's, the waist (above the legs) and the feet.
    vec2 limb = bone == ArmLeft ? aArms.xy
              : bone == ArmRight || bone == Weapon ? aArms.zw
              : bone == LegLeft ? aLegs.xy
              : bone == LegRight ? aLegs.zw
              : bone == Head ? aHeadBody.xy : vec2(1.0, 0.0);
    vec3 pivot = uPivots[bone == Weapon ? ArmRight : bone];
    if (bone == Weapon) position.z -= aParams.w;
    mat3 turn = RotateX(limb);
    position = pivot + turn * (position - pivot);
    if (bone != Root && bone != LegLeft && bone != LegRight) {
        mat3 waist = RotateX(aHeadBody.zw);
        position = uPivots[Body] + waist * (position - uPivots[Body]);
        turn = waist * turn;
    }
    mat3 feet = RotateZ(aFeet.xy) * RotateX(aFeet.zw);
    position = uPivots[Root] + feet * (position - uPivots[Root]);
    turn = feet * turn;
    position.y += aParams.z;
    normal = turn * normal;
#ifdef OUTLINE
    smoothNormal = turn * smoothNormal;
#endif
}
#endif

void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec3 position = aPosition;
    vec3 normal = aNormal;
    vec3 smoothNormal = aSmoothNormal;
#ifdef FIGURE
    PoseVertex(position, normal, smoothNormal);
#endif
    mat3 linear = mat3(model);
    vec4 world = model * vec4(position, 1.0);
#ifdef OUTLINE
    world.xyz += normalize(linear * smoothNormal) * uOutlineWidth;
#endif
    vWorld = world.xyz;
    vNormal = linear * normal;  // normalised per fragment; shapes here are scaled about evenly
    vColor = aColor * aTint;
    vParams = aParams.xy;
    gl_Position = uViewProjection * world;
}
)";

const char* const MeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vParams;

uniform vec4 uMaterialColor;
uniform vec4 uMaterial;  // use vertex colour, lit, emission, fog
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec4 uOutlineColor;
)" LF_FOG R"(
out vec4 fragColor;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

void main() {
    if (vParams.x > 0.0 && Hash(floor(vWorld * 9.0)) < vParams.x) discard;
    float fog = uMaterial.w > 0.5 ? FogFactor(vWorld) : 0.0;
#ifdef OUTLINE
    fragColor = vec4(mix(uOutlineColor.rgb, uFogColor, fog), uOutlineColor.a * vColor.a);
#else
    vec4 base = uMaterialColor * (uMaterial.x > 0.5 ? vColor : vec4(vColor.a));
    vec3 color = base.rgb;
    if (uMaterial.y > 0.5) {
        vec3 n = normalize(vNormal);
        float sun = max((dot(n, -uSunDirection) + 0.25) / 1.25, 0.0);
        vec3 light = uAmbient * (0.85 + 0.15 * n.y) + uSunColor * sun;
        color = base.rgb * light;
    }
    color += base.rgb * (uMaterial.z + vParams.y);
    fragColor = vec4(mix(color, uFogColor, fog), base.a);
#endif
}
)";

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

// Smooths the stairs of the world's edges on a screen without multisampling. Four taps between pixels see the
// 3x3 neighbourhood; where its brightness changes, the picture is blended along the edge (across the gradient),
// over up to three pixels for a nearly level or upright edge. A blend that leaves the neighbourhood's range crossed
// a second edge and falls back to the short one; flat areas and faint changes keep their pixel as it is.
const char* const EdgeSmoothFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;  // one pixel, in uv
out vec4 fragColor;

float Luma(vec3 c) { return dot(c, vec3(0.3, 0.59, 0.11)); }

void main() {
    vec4 centre = texture(uScene, vUv);
    float nw = Luma(texture(uScene, vUv + vec2(-0.5, 0.5) * uTexel).rgb);
    float ne = Luma(texture(uScene, vUv + vec2(0.5, 0.5) * uTexel).rgb);
    float sw = Luma(texture(uScene, vUv + vec2(-0.5, -0.5) * uTexel).rgb);
    float se = Luma(texture(uScene, vUv + vec2(0.5, -0.5) * uTexel).rgb);
    float c = Luma(centre.rgb);
    float lo = min(c, min(min(nw, ne), min(sw, se)));
    float hi = max(c, max(max(nw, ne), max(sw, se)));
    vec2 gradient = vec2((ne + se) - (nw + sw), (nw + ne) - (sw + se));
    vec2 along = vec2(-gradient.y, gradient.x);
    float damp = max((nw + ne + sw + se) * 0.03, 0.008);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damp), -2.0, 2.0) * uTexel;
    vec3 smoothed = 0.5 * (texture(uScene, vUv - along * 0.25).rgb + texture(uScene, vUv + along * 0.25).rgb);
    float edge = step(max(0.06, hi * 0.2), hi - lo);
    fragColor = vec4(mix(centre.rgb, smoothed, edge), centre.a);
}
)";

}  // namespace lf::shaders
