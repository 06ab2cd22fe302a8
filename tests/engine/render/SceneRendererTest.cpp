/*
 * Builds small scenes from objects and components and checks what SceneRenderer makes of them.
 * Collect turns the scene into a RenderFrame, which the first test inspects field by field; the
 * last test goes all the way to pixels on the surface. The projection test in between needs a
 * camera and a screen size but draws nothing. The fixture holds the engine for the length of each
 * test.
 */
#include "RenderFixture.h"
#include "TestModels.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace lf::test {
namespace {

class SceneRendererTest : public RenderTest {
protected:
    Engine engine{1};
    MeshRef box = [] {
        MeshBuilder b;
        b.SetColor(Color::Rgb(0xFFFFFF)).Box({0, 0, 0}, {1, 1, 1});
        return b.Build();
    }();
    MaterialRef material = std::make_shared<Material>();

    // Returns the component, from which callers reach the object through Owner() or Tf(). The
    // boxes share one mesh and one material, so changing either affects them all.
    MeshRenderer& AddBox(const char* name, Vec3 position) {
        SceneObject& object = SceneObject::Create(name);
        object.Tf().SetPosition(position);
        auto& renderer = object.Add<MeshRenderer>();
        renderer.mesh = box;
        renderer.material = material;
        return renderer;
    }
};

TEST_F(SceneRendererTest, CollectsWhatIsEnabledOnActiveObjects) {
    SceneObject& eye = SceneObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    auto& camera = eye.Add<Camera>();
    camera.cullingMask = 0x0F;
    SceneObject::Create("Second").Add<Camera>().depth = -1;
    SceneObject::Create("Sun").Add<Light>().intensity = 0.5f;
    MeshRenderer& shown = AddBox("shown", {1, 2, 3});
    shown.Owner().SetLayer(3);
    shown.outline = true;
    AddBox("disabled", {0, 0, 0}).SetEnabled(false);
    AddBox("inactive", {0, 0, 0}).Owner().SetActive(false);
    MeshRenderer& child = AddBox("child", {0, 1, 0});
    // With false the child keeps its local position, so (0, 1, 0) under a parent at (1, 2, 3) ends
    // up at (1, 3, 3) in the world.
    child.Tf().SetParent(&shown.Tf(), false);
    SceneObject::Create("label").Add<TextMesh>().SetText("x3");
    RenderEnvironment::Current().fog.end = 77;

    RenderFrame frame;
    SceneRenderer::Collect(frame);
    // Four boxes were added; the one with a disabled component and the one on an inactive object
    // are left out.
    ASSERT_EQ(frame.meshes.size(), 2u);
    EXPECT_EQ(frame.meshes[0].layer, 3);
    EXPECT_TRUE(frame.meshes[0].outline);
    EXPECT_EQ(frame.meshes[1].transform, child.Tf().LocalToWorld());
    // Matrices are stored by columns, and the fourth holds the translation.
    EXPECT_EQ(Vec3(frame.meshes[1].transform[3]), Vec3(1, 3, 3));
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_EQ(frame.cameras[0].layerMask, 0x0Fu);
    EXPECT_EQ(Camera::Main(), &camera) << "the tag wins over the lower depth";
    EXPECT_FLOAT_EQ(frame.settings.sunIntensity, 0.5f);
    EXPECT_FLOAT_EQ(frame.settings.fog.end, 77);
    ASSERT_EQ(frame.texts.size(), 1u);
    EXPECT_EQ(frame.texts[0].text, "x3");

    shown.Owner().SetActive(false);  // the child goes with it
    // The frame still holds the first collection, so an empty list also shows that Collect
    // replaces the old contents and does not append to them.
    SceneRenderer::Collect(frame);
    EXPECT_TRUE(frame.meshes.empty());
}

TEST_F(SceneRendererTest, ProjectsTheWorldOntoTheScreen) {
    engine.SetScreenSize({540, 960});
    SceneObject& eye = SceneObject::Create("Main Camera");
    auto& camera = eye.Add<Camera>();
    eye.Tf().SetPosition({0, 0, -10});
    // The camera stands 10 behind the origin and looks straight at it, which gives the middle of a
    // 540 by 960 screen and, as z, the distance of 10. Screen y grows upwards, as the next point
    // shows.
    const Vec3 ahead = camera.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(ahead.x, 270, 1e-3f);
    EXPECT_NEAR(ahead.y, 480, 1e-3f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);
    // Half the vertical field of view up lands on the top edge.
    const Vec3 top = camera.WorldToScreenPoint({0, 10 * std::tan(glm::radians(30.0f)), 0});
    EXPECT_NEAR(top.y, 960, 1e-2f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 540.0f / 960.0f);
}

TEST_F(SceneRendererTest, DrawsTheCollectedScene) {
    SceneObject& eye = SceneObject::Create("Main Camera");
    auto& camera = eye.Add<Camera>();
    camera.backgroundColor = Color::Rgb(0x102030);
    eye.Tf().SetPosition({0, 0, -4});
    SceneObject::Create("Sun").Add<Light>().Tf().SetEulerAngles({50, -30, 0});
    AddBox("box", {0, 0, 0});
    SceneRenderer scene;
    scene.Draw(*renderer, surface->DrawableSize(), {0, 0, surface->DrawableSize().x, surface->DrawableSize().y});
    const Image image = surface->ReadPixels();
    // The background is unlit and has to arrive exactly, so no tolerance is given.
    EXPECT_EQ(image.At(2, 2), (Rgba8{0x10, 0x20, 0x30, 255}));
    const Rgba8 centre = image.At(image.width / 2, image.height / 2);
    // The sum must pass 300, an average above 100 for each channel.
    EXPECT_GT(int(centre.r) + centre.g + centre.b, 3 * 100) << "a lit white box";
    EXPECT_EQ(renderer->Stats().meshes, 1);
}

}  // namespace
}  // namespace lf::test
