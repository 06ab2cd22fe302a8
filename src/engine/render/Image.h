#pragma once
// A picture in memory, RGBA with 8 bits a channel and the top row first: what a frame reads back as, what a
// texture is made from, and what a PNG is written from.
#include <cstdint>
#include <string>
#include <vector>

namespace lf {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    Image() = default;
    Image(int w, int h, Rgba8 fill = {}) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

    Rgba8& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    const Rgba8& At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool Empty() const { return pixels.empty(); }
};

// Writes `image` as a PNG; false (and a logged error) when the file cannot be written.
bool SavePng(const Image& image, const std::string& path);

}  // namespace lf
