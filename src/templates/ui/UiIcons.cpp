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

Image Paint(const Shader& shade) {
    Image image(kSize, kSize);
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            float r = 0, g = 0, b = 0, covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = (px + (sx + 0.5f) / kSamples) / kSize;
                    const float y = (py + (sy + 0.5f) / kSamples) / kSize;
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

Rgb Coin(float x, float y) {
    const float d = std::hypot(x - 0.5f, y - 0.5f);
    if (d > 0.47f) return kNone;
    if (d > 0.41f) return Hex(0xC98A00);
    if (d > 0.33f) return y < 0.45f ? Hex(0xFFE08A) : Hex(0xFFC233);
    // The face, with a raised bar across it.
    if (std::fabs(x - 0.5f) < 0.07f && std::fabs(y - 0.5f) < 0.2f) return Hex(0xE0A100);
    return y < 0.5f ? Hex(0xFFD45C) : Hex(0xFFB81F);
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

SpritePtr ToSprite(const char* name, Image image) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = Texture::FromImage(std::move(image));
    sprite->pixelSize = {static_cast<float>(kSize), static_cast<float>(kSize)};
    return sprite;
}

}  // namespace

std::shared_ptr<const SpriteSheet> InlineIcons() {
    // Made anew for each world: the textures belong to the drawing of the world that shows them.
    auto icons = std::make_shared<SpriteSheet>();
    icons->sprites.push_back(ToSprite("coin", Paint(Coin)));
    icons->sprites.push_back(ToSprite(
        "gem", Paint([](float x, float y) { return Gem(x, y, Hex(0xD9B8FF), Hex(0x9B5CFF), Hex(0x6A2FD6)); })));
    // Sprite 2 is the grey mark of the coin price shown under a gem price.
    icons->sprites.push_back(ToSprite("coin-grey", Paint(GreyCoin)));
    icons->sprites.push_back(ToSprite("trophy", Paint(Trophy)));
    return icons;
}

}  // namespace lf
