#include "DemoScene.h"
#include "RenderFixture.h"

namespace lf::test {
namespace {

using RendererTest = RenderTest;

TEST_F(RendererTest, DrawsTheDemoScene) {
    DemoScene scene;
    RenderFrame frame;
    scene.Fill(frame, 30, 60);
    const Image image = Draw(frame, "demo");
    EXPECT_LE(ColorDistance(image.At(image.width / 2, 2), ToRgba8(Color::Rgb(0xA8D8F0))), 2);
}

TEST_F(RendererTest, PosesFiguresByClip) {
    DemoScene scene;
    RenderFrame frame;
    CameraView camera;
    camera.position = {0, 1.2f, -3.2f};
    camera.rotation = EulerToQuat({10, 0, 0});
    frame.cameras.push_back(camera);
    frame.meshes.push_back(DemoScene::Static(scene.ground, scene.lit));
    const FigureClip clips[] = {FigureClip::Idle,   FigureClip::Walk,  FigureClip::Run,
                                FigureClip::AimRun, FigureClip::Reach, FigureClip::Fall};
    for (int i = 0; i < 6; ++i) {
        const FigurePose pose{clips[i], i == 5 ? 0.6f : 0.25f, 0, 0};
        scene.AddFigure(frame, i % 2 ? scene.enemy : scene.soldier, scene.farSoldier,
                        {(float(i % 3) - 1) * 0.9f, 0, float(i / 3) * 1.5f}, i % 2 ? 200.0f : 160.0f, pose, true);
    }
    Draw(frame, "clips");
}

}  // namespace
}  // namespace lf::test
