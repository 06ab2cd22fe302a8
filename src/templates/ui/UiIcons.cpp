#include "templates/ui/UiIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace lf {
namespace {

constexpr int kSize = 96;
constexpr int kSamples = 4;  // per axis, for smooth edges

struct Rgb {
    float r, g, b;
};

constexpr Rgb Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

// The colour at a point of the unit square (y down), or a negative red for none.
using Shader = std::function<Rgb(float x, float y)>;
constexpr Rgb kNone{-1, 0, 0};

constexpr float kOutline = 0.045f;  // of the icon's size: the navy rim of every icon

// The shape's colour, or the navy rim where the shape ends within kOutline.
Rgb Outlined(const Shader& shade, float x, float y) {
    const Rgb color = shade(x, y);
    if (color.r < 0) return color;
    for (auto [dx, dy] : {std::pair{kOutline, 0.0f}, {-kOutline, 0.0f}, {0.0f, kOutline}, {0.0f, -kOutline}})
        if (shade(x + dx, y + dy).r < 0) return Hex(0x1B2A4A);
    return color;
}

Image Paint(const Shader& shade, int size = kSize) {
    Image image(size, size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = (px + (sx + 0.5f) / kSamples) / static_cast<float>(size);
                    const float y = (py + (sy + 0.5f) / kSamples) / static_cast<float>(size);
                    const Rgb color = Outlined(shade, x, y);
                    if (color.r < 0) continue;
                    r += color.r, g += color.g, b += color.b, covered += 1;
                }
            }
            if (covered == 0) continue;
            const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f); };
            image.At(px, py) = {byte(r / covered), byte(g / covered), byte(b / covered),
                                byte(covered / (kSamples * kSamples))};
        }
    }
    return image;
}

// Whether a point lies inside a five-pointed star of outer radius `outer` around (cx, cy), a point upward.
bool InStar(float x, float y, float cx, float cy, float outer) {
    constexpr float kPi = 3.14159265f;
    constexpr float kSector = 2 * kPi / 5;
    const float inner = outer * 0.45f;
    const float dx = x - cx, dy = y - cy;
    const float rho = std::hypot(dx, dy);
    if (rho > outer) return false;
    // Folded into the half sector between a point (angle 0) and the notch beside it (angle kSector / 2).
    float angle = std::fmod(std::atan2(dx, -dy) + 2 * kPi, kSector);
    if (angle > kSector / 2) angle = kSector - angle;
    const float qx = rho * std::cos(angle), qy = rho * std::sin(angle);
    const float vx = inner * std::cos(kSector / 2) - outer, vy = inner * std::sin(kSector / 2);
    // The centre lies on the inner side of the edge from the point to the notch.
    return vx * qy - vy * (qx - outer) >= 0;
}

// A gold coin: a bevelled rim, a ring and a raised star, lit from the upper left with a glint.
Rgb Coin(float x, float y) {
    const float d = std::hypot(x - 0.5f, y - 0.5f);
    const bool lit = x + y < 0.95f;  // the half that faces the light
    if (d > 0.47f) return kNone;
    if (d > 0.40f) return lit ? Hex(0xFFD45C) : Hex(0xD99A00);
    if (d > 0.37f) return Hex(0xC98A00);
    if (InStar(x, y, 0.5f, 0.52f, 0.25f)) return lit ? Hex(0xFFF0B8) : Hex(0xFFD45C);
    if (InStar(x, y, 0.52f, 0.545f, 0.25f)) return Hex(0xC98A00);  // the star's shadow
    if (std::hypot((x - 0.3f) * 1.6f, y - 0.26f) < 0.06f) return Hex(0xFFF6D8);
    return y < 0.5f ? Hex(0xFFC233) : Hex(0xF2AE12);
}

// The coin in greys: a coin price that the wallet cannot pay.
Rgb GreyCoin(float x, float y) {
    const Rgb color = Coin(x, y);
    if (color.r < 0) return color;
    const float grey = 0.35f + 0.55f * (0.3f * color.r + 0.59f * color.g + 0.11f * color.b);
    return {grey, grey, grey * 1.04f};
}

// A cut gem: a flat crown over a pointed pavilion, lit from the upper left.
Rgb Gem(float x, float y, Rgb light, Rgb mid, Rgb dark) {
    const float top = 0.16f, girdle = 0.38f, bottom = 0.9f;
    const float cx = x - 0.5f;
    if (y < top || y > bottom) return kNone;
    if (y < girdle) {
        const float half = 0.28f + (y - top) / (girdle - top) * 0.18f;
        if (std::fabs(cx) > half) return kNone;
        return std::fabs(cx) < 0.14f ? light : (cx < 0 ? mid : light);
    }
    const float half = 0.46f * (bottom - y) / (bottom - girdle);
    if (std::fabs(cx) > half) return kNone;
    return std::fabs(cx) < half * 0.35f ? mid : (cx < 0 ? mid : dark);
}

Rgb Trophy(float x, float y) {
    const float cx = x - 0.5f;
    if (y > 0.8f && y < 0.9f && std::fabs(cx) < 0.26f) return Hex(0xC98A00);   // base
    if (y > 0.6f && y <= 0.8f && std::fabs(cx) < 0.07f) return Hex(0xE0A100);  // stem
    if (y > 0.12f && y <= 0.6f) {                                              // cup
        const float half = 0.3f - (y - 0.12f) * 0.35f;
        if (std::fabs(cx) < half) return cx < -0.05f ? Hex(0xFFE08A) : Hex(0xFFC233);
        const float handle = std::hypot(std::fabs(cx) - 0.3f, y - 0.3f);
        if (handle > 0.07f && handle < 0.12f && std::fabs(cx) > 0.25f) return Hex(0xE0A100);
    }
    return kNone;
}

// A chunky green arrow pointing down: "this one can be bought".
Rgb DownArrow(float x, float y) {
    const float cx = x - 0.5f;
    const Rgb face = cx < -0.04f ? Hex(0x7BE08F) : Hex(0x3DCB5B);
    if (y > 0.08f && y < 0.5f && std::fabs(cx) < 0.15f) return face;
    if (y >= 0.42f && y < 0.9f && std::fabs(cx) < 0.4f * (0.9f - y) / 0.48f) return face;
    return kNone;
}

// The weapons, side on and pointing right, each in a shape and colours of its own.
bool InBox(float x, float y, float x0, float y0, float x1, float y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// A grip below a body, leaning back like a hand holds it.
bool InGrip(float x, float y, float left, float top, float bottom) {
    const float lean = (y - top) * 0.6f;
    const float end = top + (bottom - top) * 0.55f;  // the icons are stretched upward: a shorter grip keeps its look
    return y >= top && y <= end && x >= left - lean && x <= left + 0.13f - lean;
}

constexpr Rgb kSteel = Hex(0x8A96A8), kDark = Hex(0x4A5568), kWood = Hex(0x9A5B32), kGrip = Hex(0x2B3A5C);

Rgb Pistol(float x, float y) {
    if (InBox(x, y, 0.72f, 0.37f, 0.9f, 0.47f)) return kDark;
    if (InBox(x, y, 0.18f, 0.33f, 0.74f, 0.5f)) return y < 0.38f ? Hex(0xB4BECC) : kSteel;
    if (InGrip(x, y, 0.24f, 0.5f, 0.82f)) return kGrip;
    return kNone;
}

Rgb SlugShotgun(float x, float y) {
    if (InBox(x, y, 0.3f, 0.36f, 0.96f, 0.43f)) return kDark;
    if (InBox(x, y, 0.56f, 0.43f, 0.8f, 0.51f)) return kWood;  // the pump
    if (InBox(x, y, 0.26f, 0.36f, 0.5f, 0.53f)) return kSteel;
    // The stock, widening toward the shoulder.
    if (x >= 0.03f && x < 0.3f && y >= 0.4f && y <= 0.52f + (0.3f - x) * 0.45f) return kWood;
    return kNone;
}

Rgb TwinBlaster(float x, float y) {
    const Rgb teal = Hex(0x2FD0C8);
    if (InBox(x, y, 0.42f, 0.28f, 0.92f, 0.37f) || InBox(x, y, 0.42f, 0.46f, 0.92f, 0.55f))
        return x > 0.84f ? Hex(0xB8FFF9) : teal;
    if (InBox(x, y, 0.14f, 0.25f, 0.46f, 0.58f)) return Hex(0x2F8CFF);
    if (InGrip(x, y, 0.2f, 0.58f, 0.84f)) return kGrip;
    return kNone;
}

Rgb RailRifle(float x, float y) {
    if (InBox(x, y, 0.3f, 0.42f, 0.97f, 0.48f)) return Hex(0x5BE1FF);
    if (InBox(x, y, 0.38f, 0.37f, 0.86f, 0.4f) || InBox(x, y, 0.38f, 0.5f, 0.86f, 0.53f)) return Hex(0xE8FBFF);
    if (InBox(x, y, 0.22f, 0.37f, 0.4f, 0.55f)) return kSteel;
    if (x >= 0.03f && x < 0.24f && y >= 0.42f && y <= 0.5f + (0.24f - x) * 0.5f) return kDark;
    if (InGrip(x, y, 0.28f, 0.55f, 0.78f)) return kGrip;
    return kNone;
}

Rgb RocketLauncher(float x, float y) {
    // The rocket's red nose sticks out of the tube.
    if (x > 0.82f && x < 0.98f && std::fabs(y - 0.44f) < 0.09f * (0.98f - x) / 0.16f) return Hex(0xFF4D5A);
    if (InBox(x, y, 0.04f, 0.32f, 0.84f, 0.56f))
        return InBox(x, y, 0.04f, 0.32f, 0.12f, 0.56f) || InBox(x, y, 0.74f, 0.32f, 0.8f, 0.56f) ? Hex(0x4C6A26)
                                                                                                 : Hex(0x7BA043);
    if (InGrip(x, y, 0.38f, 0.56f, 0.8f)) return kGrip;
    return kNone;
}

Rgb PlasmaRifle(float x, float y) {
    for (float cx : {0.42f, 0.58f})
        if (std::hypot(x - cx, y - 0.45f) < 0.07f) return Hex(0xF0E0FF);  // the glowing cells
    if (InBox(x, y, 0.78f, 0.39f, 0.95f, 0.51f)) return Hex(0xFF7BD5);
    if (InBox(x, y, 0.12f, 0.33f, 0.8f, 0.57f)) return y < 0.38f ? Hex(0xC49BFF) : Hex(0x9B5CFF);
    if (InGrip(x, y, 0.22f, 0.57f, 0.82f)) return kGrip;
    return kNone;
}

Rgb StarBlaster(float x, float y) {
    if (InStar(x, y, 0.72f, 0.44f, 0.25f)) return y < 0.4f ? Hex(0xFFE08A) : Hex(0xFFC233);
    if (InBox(x, y, 0.14f, 0.37f, 0.6f, 0.53f)) return Hex(0xFF6FA8);
    if (InGrip(x, y, 0.2f, 0.53f, 0.8f)) return kGrip;
    return kNone;
}

Rgb GoldenMinigun(float x, float y) {
    for (float by : {0.33f, 0.43f, 0.53f})
        if (InBox(x, y, 0.45f, by - 0.035f, 0.96f, by + 0.035f)) return x > 0.86f ? Hex(0xC98A00) : Hex(0xFFD45C);
    if (InBox(x, y, 0.58f, 0.26f, 0.64f, 0.6f)) return Hex(0xC98A00);  // the band round the barrels
    if (std::hypot(x - 0.32f, y - 0.45f) < 0.2f) return y < 0.38f ? Hex(0xFFE08A) : Hex(0xFFC233);
    if (InBox(x, y, 0.06f, 0.38f, 0.16f, 0.52f)) return kGrip;
    return kNone;
}

SpritePtr ToSprite(const char* name, Image image) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    const Vec2 size{static_cast<float>(image.width), static_cast<float>(image.height)};
    sprite->texture = Texture::FromImage(std::move(image));
    sprite->pixelSize = size;
    return sprite;
}

// Inside the ellipse of centre (cx, cy) and radii (rx, ry).
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

// The squad's talking soldier, head and shoulders: a blue shirt, a round face under a green helmet with a rim
// and a strap, bright eyes and a grin.
Rgb Soldier(float x, float y) {
    const Rgb skin = Hex(0xFFD3A8), skinShade = Hex(0xF0B98A), helmet = Hex(0x4E8A3E), helmetLit = Hex(0x6FAE55);
    // The helmet's dome and its rim, drawn over the head.
    if (y < 0.42f && InEllipse(x, y, 0.5f, 0.4f, 0.34f, 0.3f))
        return InEllipse(x, y, 0.4f, 0.22f, 0.1f, 0.06f) ? helmetLit : helmet;
    if ((y >= 0.37f && y < 0.45f && std::fabs(x - 0.5f) < 0.36f) || InEllipse(x, y, 0.14f, 0.41f, 0.04f, 0.04f) ||
        InEllipse(x, y, 0.86f, 0.41f, 0.04f, 0.04f))
        return Hex(0x3A6B35);
    // The face, its ears and features.
    if (InEllipse(x, y, 0.5f, 0.55f, 0.27f, 0.25f) || InEllipse(x, y, 0.22f, 0.56f, 0.05f, 0.07f) ||
        InEllipse(x, y, 0.78f, 0.56f, 0.05f, 0.07f)) {
        for (float ex : {0.4f, 0.6f}) {
            if (InEllipse(x, y, ex + 0.012f, 0.505f, 0.013f, 0.015f)) return Hex(0xFFFFFF);  // the glint
            if (InEllipse(x, y, ex, 0.52f, 0.035f, 0.045f)) return Hex(0x1B2A4A);
            if (InEllipse(x, y, ex - 0.02f, 0.6f, 0.045f, 0.025f)) return Hex(0xFFB0A0);  // the cheeks
        }
        // A grin: the lower half of a small ellipse.
        if (y > 0.64f && InEllipse(x, y, 0.5f, 0.64f, 0.09f, 0.06f))
            return InEllipse(x, y, 0.5f, 0.69f, 0.05f, 0.02f) ? Hex(0xFF6B6B) : Hex(0x8C3B2E);
        // The strap runs from the rim down each cheek to the chin.
        if (y > 0.44f && (std::fabs(x - 0.26f) < 0.015f || std::fabs(x - 0.74f) < 0.015f)) return Hex(0x2F5A2A);
        // Shade on the side away from the light.
        return InEllipse(x, y, 0.47f, 0.53f, 0.27f, 0.25f) ? skin : skinShade;
    }
    // The neck and the shirt, with a collar.
    if (y > 0.76f && std::fabs(x - 0.5f) < 0.08f && y < 0.86f) return skinShade;
    if (y > 0.8f && InEllipse(x, y, 0.5f, 1.08f, 0.44f, 0.3f)) {
        if (y < 0.88f && std::fabs(x - 0.5f) < 0.14f && y > 0.8f + std::fabs(x - 0.5f) * 0.4f) return Hex(0x1F6FD6);
        return x < 0.36f ? Hex(0x5AA6FF) : Hex(0x2F8CFF);
    }
    return kNone;
}

}  // namespace

SpritePtr SoldierPortrait() {
    // The picture is fixed: painted once, while each world gets a texture of its own.
    static const Image painted = Paint(Soldier, 256);
    return ToSprite("soldier", painted);
}

std::shared_ptr<const SpriteSheet> InlineIcons() {
    // Made anew for each world: the textures belong to the drawing of the world that shows them.
    auto icons = std::make_shared<SpriteSheet>();
    icons->sprites.push_back(ToSprite("coin", Paint(Coin)));
    icons->sprites.push_back(ToSprite(
        "gem", Paint([](float x, float y) { return Gem(x, y, Hex(0xD9B8FF), Hex(0x9B5CFF), Hex(0x6A2FD6)); })));
    // Sprite 2 is the grey mark of the coin price shown under a gem price.
    icons->sprites.push_back(ToSprite("coin-grey", Paint(GreyCoin)));
    icons->sprites.push_back(ToSprite("trophy", Paint(Trophy)));
    icons->sprites.push_back(ToSprite("arrow-down", Paint(DownArrow)));
    // Sprites 5 to 12: the weapons, in their order.
    const std::pair<const char*, Rgb (*)(float, float)> weapons[] = {{"pistol", Pistol},
                                                                     {"slug-shotgun", SlugShotgun},
                                                                     {"twin-blaster", TwinBlaster},
                                                                     {"rail-rifle", RailRifle},
                                                                     {"rocket-launcher", RocketLauncher},
                                                                     {"plasma-rifle", PlasmaRifle},
                                                                     {"star-blaster", StarBlaster},
                                                                     {"golden-minigun", GoldenMinigun}};
    for (auto [name, shade] : weapons) {
        // Drawn long and thin, as a weapon is; stretched upward to fill the square and read at a glance.
        const auto chunky = [shade](float x, float y) {
            return shade(0.5f + (x - 0.5f) * 1.04f, 0.46f + (y - 0.5f) / 1.8f);
        };
        icons->sprites.push_back(ToSprite(name, Paint(chunky)));
    }
    return icons;
}

}  // namespace lf
