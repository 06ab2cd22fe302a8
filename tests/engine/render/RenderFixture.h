#pragma once
// A window with no display, a renderer and the UI font, shared by the renderer's tests; and a function that draws
// a frame and reads it back. Set LANEFIRE_SHOT_DIR to keep the pictures as PNG files.
#include "engine/host/GlSurface.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace lf::test {

// A suite of drawing tests on a surface of Width x Height pixels.
template <int Width, int Height>
class RenderTestOf : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        surface = std::make_unique<GlSurface>(GlSurfaceOptions{.width = Width, .height = Height});
        renderer = std::make_unique<Renderer>();
        fonts = std::make_unique<FontLibrary>();
        renderer->SetDefaultFont(&fonts->Ui());
    }
    static void TearDownTestSuite() {
        renderer.reset();
        fonts.reset();
        surface.reset();
    }

    static Image Draw(const RenderFrame& frame, const char* shotName = nullptr) {
        renderer->Draw(frame, surface->DrawableSize());
        Image image = surface->ReadPixels();
        if (const char* dir = std::getenv("LANEFIRE_SHOT_DIR"); dir && shotName) {
            SavePng(image, std::string(dir) + "/" + shotName + ".png");
        }
        return image;
    }

    // Draws the current world as the game would, through its cameras.
    static Image DrawScene(const std::string& shotName) {
        SceneRenderer scene;
        const glm::ivec2 size = surface->DrawableSize();
        scene.Draw(*renderer, size, {0, 0, size.x, size.y});
        Image image = surface->ReadPixels();
        if (const char* dir = std::getenv("LANEFIRE_SHOT_DIR"))
            SavePng(image, std::string(dir) + "/" + shotName + ".png");
        return image;
    }

    static inline std::unique_ptr<GlSurface> surface;
    static inline std::unique_ptr<Renderer> renderer;
    static inline std::unique_ptr<FontLibrary> fonts;
};

using RenderTest = RenderTestOf<270, 480>;

// How far apart two colours are, as the largest difference of a channel.
inline int ColorDistance(Rgba8 a, Rgba8 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace lf::test
