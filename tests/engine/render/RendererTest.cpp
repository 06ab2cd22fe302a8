/*
 * Draws small hand-built frames through the renderer and checks the outcome, either as colours in
 * the picture read back or as the counters the renderer keeps. Most tests start from LookingAhead,
 * add meshes with Place or figures with DemoScene, and switch fog off where it would change the
 * colours they count. Draw returns an image to examine, while tests that need just triangle or
 * call counts use the renderer directly and read Stats straight after that frame. Pixel checks
 * allow a tolerance, and many compare two pictures that differ in a single setting.
 */
#include "DemoScene.h"
#include "RenderFixture.h"

#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"

namespace lf::test {
namespace {

using RendererTest = RenderTest;

constexpr Color Sky = Color::Rgb(0x80C0F0);
constexpr Color FogTint = Color::Rgb(0xF0A0C0);  // unlike the sky, so that fog shows as itself

// The colour is baked into the vertices, so one material can serve cubes of several colours. The
// box is centred on the origin and size is its whole edge: a cube of size 2 placed at z = 40
// reaches from 39 to 41.
MeshRef Cube(Color color, float size = 1) {
    MeshBuilder b;
    b.SetColor(color).Box({0, 0, 0}, Vec3(size));
    return b.Build();
}

// A camera at the origin looking along +z, with fog from 10 to 30 metres.
RenderFrame LookingAhead() {
    RenderFrame frame;
    CameraView camera;
    camera.clearColor = Sky;
    frame.cameras.push_back(camera);
    frame.settings.fog = {true, FogTint, 10, 30};
    return frame;
}

// The draw keeps bare pointers to the mesh and the material, so both must outlive the frame that
// holds it. That is why the tests keep their MeshRef and Material in locals instead of passing
// temporaries.
MeshDraw Place(const MeshRef& mesh, const Material& material, Vec3 position) {
    MeshDraw draw;
    draw.mesh = mesh.get();
    draw.material = &material;
    draw.transform = Trs(position);
    return draw;
}

// Each comparison adds 0 or 1, and a pixel exactly at the tolerance still counts.
int CountPixels(const Image& image, Color color, int tolerance) {
    const Rgba8 wanted = ToRgba8(color);
    int count = 0;
    for (const Rgba8& pixel : image.pixels) count += ColorDistance(pixel, wanted) <= tolerance;
    return count;
}

TEST_F(RendererTest, ShowsSkyLitSurfacesFogAndText) {
    const MeshRef cube = Cube(Color::Rgb(0xFFFFFF));
    const Material lit;
    RenderFrame frame = LookingAhead();
    frame.meshes.push_back(Place(cube, lit, {0, 0, 5}));    // in the middle of the picture
    frame.meshes.push_back(Place(cube, lit, {12, 0, 60}));  // beyond the fog, to the right
    WorldText label;
    label.text = "88";
    label.transform = Trs({0, 2.2f, 8});
    label.size = 1.5f;
    frame.texts.push_back(label);
    const Image lightOn = Draw(frame, "sky-box-fog-text");
    // The same frame is drawn again with nothing but the sun changed, so a difference at the box's
    // centre can come from the light alone.
    frame.settings.sunIntensity = 0;
    const Image lightOff = Draw(frame);

    const int w = lightOn.width, h = lightOn.height;
    // Row 0 is the top of the picture, so this samples the sky just under the upper edge, away
    // from the box and the label.
    EXPECT_LE(ColorDistance(lightOn.At(w / 2, 1), ToRgba8(Sky)), 1);
    const Rgba8 box = lightOn.At(w / 2, h / 2), unlitBox = lightOff.At(w / 2, h / 2);
    EXPECT_GT(ColorDistance(box, ToRgba8(Sky)), 40);
    // The margin of 60 is spread over three channels, an average of 20 for each.
    EXPECT_GT(box.r + box.g + box.b, unlitBox.r + unlitBox.g + unlitBox.b + 60) << "the sun lights the box";
    // The far box sits where x / z = 12 / 60 on the picture's centre line.
    const int farX = w / 2 + RoundToInt(0.2f / std::tan(glm::radians(30.0f)) * float(h) / 2);
    // The tangent of 30 degrees is about 0.577, so the sample lies 0.2 / 0.577 * h / 2, or about
    // 0.17 h, right of the centre. At 60 metres the box is far past the fog's end at 30 and must
    // show the tint, not its own white.
    EXPECT_LE(ColorDistance(lightOn.At(farX, h / 2), ToRgba8(FogTint)), 2) << "the far box is lost in the fog";
    // The label: white fill inside a navy outline, above the box.
    int white = 0, navy = 0;
    // The label hangs above the box, so the scan covers the upper rows and stops 20 short of the
    // middle. The label stands at 8 metres, nearer than the fog's start at 10.
    for (int y = 0; y < h / 2 - 20; ++y) {
        for (int x = 0; x < w; ++x) {
            white += ColorDistance(lightOn.At(x, y), {255, 255, 255, 255}) < 40;
            navy += ColorDistance(lightOn.At(x, y), ToRgba8(Color::Rgb(0x1B2A4A))) < 40;
        }
    }
    EXPECT_GT(white, 100);
    EXPECT_GT(navy, 100);
}

TEST_F(RendererTest, OutlinesFollowTheirSwitchesAndDistance) {
    DemoScene scene;
    const Color outline = Color::Rgb(0xFF00FF);  // a colour that nothing else has
    // The first row meets all the conditions for an outline, and each later row breaks exactly one
    // of them. A failure therefore names the condition that was ignored.
    struct Case {
        const char* name;
        bool flag, enabled;
        float distance;
        bool expected;
    } cases[] = {
        {"outlined", true, true, 4, true},
        {"not flagged", false, true, 4, false},
        {"switched off", true, false, 4, false},
        {"too far", true, true, 40, false},
    };
    for (const Case& c : cases) {
        RenderFrame frame = LookingAhead();
        // With fog on, the figure at 40 metres would stand past the fog's end at 30, and a missing
        // outline there would say nothing about outlineDistance.
        frame.settings.fog.enabled = false;
        frame.settings.outlineColor = outline;
        frame.settings.outlines = c.enabled;
        frame.settings.outlineDistance = 30;
        const FigurePose pose{FigureClip::Idle, 0, 0, 0};
        scene.AddFigure(frame, scene.soldier, nullptr, {0, -0.5f, c.distance}, 180, pose, c.flag);
        const Image image = Draw(frame, c.expected ? "outline" : nullptr);
        // Comparing the truth of "more than 20 pixels" with the expectation covers both kinds of
        // case in one line. A case without an outline may still have up to 20 pixels near that
        // colour.
        EXPECT_EQ(CountPixels(image, outline, 8) > 20, c.expected) << c.name;
    }
}

// On this surface the picture is finished on its way to the screen, and that pass draws the outlines.
TEST_F(RendererTest, OutlinesCostNoTrianglesAndNoSoftEffectInFrontMovesThem) {
    // A surface with more than one sample stops the test here, because what follows is about the
    // single-sample path.
    ASSERT_LE(surface->Samples(), 1);
    DemoScene scene;
    const Color outline = Color::Rgb(0xFF00FF);
    // Both puffs are centred at 2.5 metres, between the camera and the figure at 4, and at an
    // alpha of 0.6 they let part of the figure show through.
    const Particle puffs[] = {{{0.3f, 0.2f, 2.5f}, 1.2f, Color(1, 1, 1, 0.6f)},
                              {{-0.3f, 0, 2.5f}, 0.8f, Color(1, 1, 1, 0.6f)}};
    struct Shot {
        int triangles, outlinePixels;
    };
    // Draws the same figure each time, varying just the outline switch and the puffs. The triangle
    // count is read right after Draw, before another shot replaces it.
    auto shoot = [&](bool outlines, bool puffsInFront, const char* name) {
        RenderFrame frame = LookingAhead();
        frame.settings.fog.enabled = false;
        frame.settings.outlineColor = outline;
        frame.settings.outlines = outlines;
        scene.AddFigure(frame, scene.soldier, nullptr, {0, -0.5f, 4}, 180, {FigureClip::Idle, 0, 0, 0}, true);
        if (puffsInFront) frame.particles.push_back({puffs, nullptr, BlendMode::Alpha, 0});
        const Image image = Draw(frame, name);
        return Shot{int(renderer->Stats().triangles), CountPixels(image, outline, 8)};
    };
    const Shot plain = shoot(false, false, nullptr), outlined = shoot(true, false, nullptr);
    const Shot veiled = shoot(true, true, "outline-behind-puffs");
    EXPECT_EQ(outlined.triangles, plain.triangles) << "no figure is drawn a second time for its outline";
    // This also gives the next check its meaning: with no outline in the unveiled picture, the
    // comparison would pass or fail on nothing.
    EXPECT_GT(outlined.outlinePixels, 50);
    // The puffs may hide some of the outline; they must not draw any of their own.
    EXPECT_LE(veiled.outlinePixels, outlined.outlinePixels);
}

// Effects go onto the screen after the finishing pass, tested against the world's depth.
TEST_F(RendererTest, EffectsStayBehindWhatStandsInFrontOfThem) {
    // The cube is dark so that its faces do not count as white text. At z = 6 with an edge of 3 it
    // fills 4.5 to 7.5, which puts the text at 3 in front of it and the text at 12 behind it.
    const MeshRef cube = Cube(Color::Rgb(0x303030), 3);
    const Material lit;
    auto whiteAfter = [&](float textZ) {
        RenderFrame frame = LookingAhead();
        frame.settings.fog.enabled = false;
        frame.meshes.push_back(Place(cube, lit, {0, 0, 6}));
        WorldText label;
        label.text = "88";
        label.transform = Trs({0, 0, textZ});
        label.size = 1.2f;
        // Without an outline the digits are plain white fill, which is the colour counted below.
        label.outlineWidth = 0;
        frame.texts.push_back(label);
        return CountPixels(Draw(frame), Color::Rgb(0xFFFFFF), 30);
    };
    EXPECT_GT(whiteAfter(3), 200) << "in front of the cube";
    // Zero can be demanded because the cube hides the whole label: its front face, 1.5 to each
    // side at 4.5 metres, screens 4 to each side at 12 metres.
    EXPECT_EQ(whiteAfter(12), 0) << "behind it";
}

TEST_F(RendererTest, InstancingKeepsDrawCallsConstantAsTheCrowdGrows) {
    DemoScene scene;
    std::vector<RenderStats> stats;
    // Every crowd reaches beyond the level-of-detail distance, so each draws both meshes of a figure.
    for (int crowd : {300, 800, 1500}) {
        RenderFrame frame;
        scene.Fill(frame, 20, crowd);
        renderer->Draw(frame, surface->DrawableSize());
        stats.push_back(renderer->Stats());
    }
    // Equal call counts would mean little if the extra figures were dropped, so the triangle
    // counts below must rise with the crowd as well. The limit of 20 then rules out a count that
    // is constant but high.
    EXPECT_EQ(stats[0].drawCalls, stats[1].drawCalls);
    EXPECT_EQ(stats[1].drawCalls, stats[2].drawCalls);
    EXPECT_LT(stats[0].triangles, stats[1].triangles);
    EXPECT_LT(stats[1].triangles, stats[2].triangles);
    EXPECT_LE(stats[2].drawCalls, 20);
}

TEST_F(RendererTest, FarFiguresDrawTheirCoarseMesh) {
    DemoScene scene;
    auto trianglesAt = [&](float distance) {
        RenderFrame frame = LookingAhead();
        // The two distances tried, 10 and 25, lie on either side of this limit. Both meshes are
        // handed to AddFigure, and the triangle count tells which one was drawn.
        frame.settings.lodDistance = 20;
        scene.AddFigure(frame, scene.soldier, scene.farSoldier, {0, -0.5f, distance}, 180, {}, false);
        renderer->Draw(frame, surface->DrawableSize());
        return renderer->Stats().triangles;
    };
    // One figure and its blob shadow (two triangles).
    EXPECT_EQ(trianglesAt(10), int64_t(scene.soldier->TriangleCount()) + 2);
    EXPECT_EQ(trianglesAt(25), int64_t(scene.farSoldier->TriangleCount()) + 2);
    // The coarse mesh must have fewer than half the triangles: about 50 doubled is 100, against
    // about 150 for the full soldier.
    EXPECT_LT(scene.farSoldier->TriangleCount() * 2, scene.soldier->TriangleCount());
}

// Far away a mesh that may be flat is one square with its picture on it, and looks as the mesh does there: a
// still box, and a walking figure in the frame of its stride.
TEST_F(RendererTest, FarMeshesDrawAsPicturesOfThemselves) {
    DemoScene scene;
    const MeshRef cube = Cube(Color::Rgb(0xE0A040), 2);
    // The figure is enlarged three times because a soldier of about a metre covers few pixels at
    // 40 metres, and the comparison needs more than 100.
    struct Case {
        const char* what;
        const Mesh* mesh;
        FigurePose pose;
        float scale;
    } cases[] = {
        {"box", cube.get(), {}, 1},
        {"figure", scene.enemy.get(), {FigureClip::Walk, 0.25f, 0, 0}, 3},
    };
    for (const Case& c : cases) {
        // Draws one mesh alone and returns, in this order, the triangle count, the number of
        // pixels that are not sky, and their mean colour. The callers unpack the tuple by
        // position, so the order matters.
        auto draw = [&](bool flat, float z) {
            RenderFrame frame = LookingAhead();
            frame.settings.fog.enabled = false;
            frame.settings.flatDistance = 30;
            // Place supplies the material and the defaults; its mesh and transform are replaced by
            // those of the case just below.
            MeshDraw draw = Place(cube, scene.lit, {0, -1, z});
            draw.mesh = c.mesh;
            draw.transform = Trs({0, -1, z}, {0, 180, 0}, Vec3(c.scale));
            draw.pose = c.pose;
            // Distance alone does not flatten a mesh: with this flag false, the one at 40 metres
            // still draws all its triangles although flatDistance is 30.
            draw.flatWhenFar = flat;
            frame.meshes.push_back(draw);
            const Image image = Draw(frame, flat ? "flat-far" : nullptr);
            int covered = 0;
            Vec3 sum(0.0f);
            for (const Rgba8& pixel : image.pixels) {
                // Fog is off and nothing else is in the frame, so a pixel that differs from the
                // sky belongs to the mesh.
                if (ColorDistance(pixel, ToRgba8(Sky)) <= 2) continue;
                ++covered;
                sum += Vec3(pixel.r, pixel.g, pixel.b);
            }
            // The lower limit of 1 avoids a division by zero when nothing was drawn; the mean is
            // then black and the coverage checks fail instead.
            return std::tuple(renderer->Stats().triangles, covered, sum / float(std::max(covered, 1)));
        };
        const auto [flatTriangles, flatCovered, flatColour] = draw(true, 40);
        const auto [meshTriangles, meshCovered, meshColour] = draw(false, 40);
        EXPECT_LT(glm::distance(flatColour, meshColour), 16.0f) << c.what << " lit as the mesh is";
        EXPECT_EQ(flatTriangles, 2) << c.what;
        EXPECT_EQ(meshTriangles, int64_t(c.mesh->TriangleCount())) << c.what;
        EXPECT_GT(meshCovered, 100) << c.what;
        // The division is between whole numbers and allows a fifth either way: 500 covered pixels
        // accept 400 to 600.
        EXPECT_NEAR(flatCovered, meshCovered, meshCovered / 5) << c.what << " at its own size";
        // At 20 metres the flag is set but the mesh is nearer than 30, so the full triangle count
        // must return.
        EXPECT_EQ(std::get<0>(draw(true, 20)), int64_t(c.mesh->TriangleCount()))
            << c.what << " nearer than the flat distance";
    }
}

// Past the fog's end an opaque box shows only the fog's colour: where the sky has that colour it is left out,
// and kept wherever it could still show (a box reaching back into the fog, a box the fog does not touch, a sky
// of another colour, a see-through box).
TEST_F(RendererTest, LeavesOutWhatTheFogHidesInItsOwnColour) {
    const MeshRef cube = Cube(Color::Rgb(0xFFFFFF), 2);
    const Material lit;
    Material unfogged;
    unfogged.fog = false;
    Material glass;
    glass.blend = BlendMode::Alpha;
    glass.color.a = 0.5f;
    struct Case {
        const char* what;
        const Material* material;
        float z;
        bool skyOfFog;
        bool drawn;
    };
    // The cube reaches 1 metre to each side of its centre. At 40 it spans 39 to 41, wholly past
    // the fog's end at 30; at 30.5 its front face is at 29.5 and still shows a little of its own
    // colour. Testing the centre instead of the nearest point would wrongly drop that one.
    const Case cases[] = {
        {"beyond the fog", &lit, 40, true, false},       {"reaching into the fog's end", &lit, 30.5f, true, true},
        {"before the fog's end", &lit, 20, true, true},  {"in a sky of another colour", &lit, 40, false, true},
        {"untouched by fog", &unfogged, 40, true, true}, {"see-through", &glass, 40, true, true},
    };
    for (const Case& c : cases) {
        RenderFrame frame = LookingAhead();
        // LookingAhead clears to Sky, which differs from the fog, so the sky has to be given the
        // fog's colour for the cases that want a match.
        if (c.skyOfFog) frame.cameras[0].clearColor = FogTint;
        frame.meshes.push_back(Place(cube, *c.material, {0, 0, c.z}));
        renderer->Draw(frame, surface->DrawableSize());
        // The cube is the frame's one mesh and adds no shadow, so the counter is either its full
        // triangle count or zero.
        EXPECT_EQ(renderer->Stats().triangles, c.drawn ? int64_t(cube->TriangleCount()) : 0) << c.what;
    }
}

TEST_F(RendererTest, TransparentSurfacesBlendFromBackToFront) {
    const MeshRef red = Cube(Color::Rgb(0xFF0000, 0.7f), 2), blue = Cube(Color::Rgb(0x0000FF, 0.7f), 2);
    Material glass;
    glass.blend = BlendMode::Alpha;
    // Lighting would change the two colours by different amounts, and the comparison of red with
    // blue needs them as given.
    glass.lit = false;
    // Both submission orders must give the same result. A renderer that simply kept the order of
    // the list would fail when the near pane comes first.
    for (bool nearFirst : {true, false}) {
        RenderFrame frame = LookingAhead();
        frame.settings.fog.enabled = false;
        const MeshDraw nearDraw = Place(red, glass, {0, 0, 4}), farDraw = Place(blue, glass, {0, 0, 8});
        frame.meshes = nearFirst ? std::vector{nearDraw, farDraw} : std::vector{farDraw, nearDraw};
        const Image image = Draw(frame);
        const Rgba8 centre = image.At(image.width / 2, image.height / 2);
        // Drawn last, red weighs 0.7 and the blue pane 0.3 * 0.7 = 0.21. In the wrong order the
        // weights swap and blue wins.
        EXPECT_GT(centre.r, 2 * centre.b) << "the near red pane is drawn over the far blue one, " << nearFirst;
    }
}

TEST_F(RendererTest, ACameraDrawsOneLayerIntoATextureThatTheCanvasShows) {
    constexpr uint8_t HighlightLayer = 5;
    const MeshRef red = Cube(Color::Rgb(0xFF2020));
    Material flat;
    flat.lit = false;
    const auto target = Texture::RenderTarget(64, 64);
    for (bool showTexture : {false, true}) {
        RenderFrame frame = LookingAhead();
        // Bit 5 is cleared here and is the one bit set for the second camera. The box on layer 5
        // can thus reach the screen through the texture but not directly.
        frame.cameras[0].layerMask = ~(1u << HighlightLayer);
        CameraView highlight;
        highlight.layerMask = 1u << HighlightLayer;
        highlight.target = target.get();
        // An alpha of zero leaves the texture transparent around the box, so the quad that shows
        // it does not cover the sky.
        highlight.clearColor = {0, 0, 0, 0};
        frame.cameras.push_back(highlight);
        MeshDraw draw = Place(red, flat, {0, 0, 4});
        draw.layer = HighlightLayer;
        frame.meshes.push_back(draw);
        UiBatch ui;
        ui.SetCanvasSize({100, 100});
        if (showTexture) ui.Quad({0, 0, 100, 100}, {}, target.get());
        // The frame holds a pointer to the batch, so the batch has to live until Draw has
        // returned.
        frame.ui = &ui;
        const Image image = Draw(frame, showTexture ? "highlight" : nullptr);
        const Rgba8 centre = image.At(image.width / 2, image.height / 2);
        // The pass without the quad proves that the main camera leaves the box out; the pass with
        // it proves that the texture received it.
        EXPECT_EQ(ColorDistance(centre, ToRgba8(Color::Rgb(0xFF2020))) < 8, showTexture);
        EXPECT_LE(ColorDistance(image.At(2, 2), ToRgba8(Sky)), 1) << "the texture is clear around the box";
    }
}

TEST_F(RendererTest, TheCanvasClipsAndCutsItsHole) {
    RenderFrame frame = LookingAhead();
    UiBatch ui;
    ui.SetCanvasSize({100, 100});
    ui.PushClip({0, 0, 50, 100});
    ui.RoundedRect({10, 10, 80, 30}, 8, Color::Rgb(0xFF4D5A));  // the right half is clipped away
    // The clip must end before the overlay is added, or the overlay too would be cut off at x =
    // 50.
    ui.PopClip();
    HoleOverlay hole;
    // The overlay's own rectangle is in canvas units from the top, but its hole is not: 0.25 from
    // the bottom is y = 75 on a canvas 100 high, the point sampled below.
    hole.center = {0.5f, 0.25f};  // screen fractions from the bottom: the canvas's lower half
    hole.axisX = {0.2f, 0};
    hole.axisY = {0, 0.1f};
    hole.darkness = 0.8f;
    ui.Hole({0, 50, 100, 50}, {0, 0, 0, 1}, hole);
    frame.ui = &ui;
    const Image image = Draw(frame, "canvas");
    const int w = image.width, h = image.height;
    // Turns canvas units into pixels, so the samples hold at whatever size the surface has.
    auto at = [&](float x, float y) { return image.At(int(x / 100 * float(w)), int(y / 100 * float(h))); };
    EXPECT_LE(ColorDistance(at(30, 25), ToRgba8(Color::Rgb(0xFF4D5A))), 2);
    EXPECT_LE(ColorDistance(at(70, 25), ToRgba8(Sky)), 1) << "clipped";
    // The corner's arc has its centre at (18, 18) and a radius of 8. The point (11, 11) is 7 *
    // 1.41 = 9.9 away from it, inside the rectangle but outside the rounding.
    EXPECT_LE(ColorDistance(at(11, 11), ToRgba8(Sky)), 1) << "a rounded corner";
    EXPECT_LE(ColorDistance(at(50, 75), ToRgba8(Sky)), 1) << "inside the hole";
    EXPECT_GT(ColorDistance(at(10, 60), ToRgba8(Sky)), 60) << "darkened around it";
}

TEST_F(RendererTest, DrawsTheDemoScene) {
    DemoScene scene;
    RenderFrame frame;
    scene.Fill(frame, 30, 60);
    const Image image = Draw(frame, "demo");
    // The test sets no camera or sky itself, so this colour has to come from what Fill put into
    // the frame.
    EXPECT_LE(ColorDistance(image.At(image.width / 2, 2), ToRgba8(Color::Rgb(0xA8D8F0))), 2);
}

TEST_F(RendererTest, PosesFiguresByClip) {
    DemoScene scene;
    RenderFrame frame;
    CameraView camera;
    camera.position = {0, 1.6f, -4.2f};
    camera.rotation = EulerToQuat({12, 0, 0});
    frame.cameras.push_back(camera);
    frame.meshes.push_back(DemoScene::Static(scene.ground, scene.lit));
    const FigureClip clips[] = {FigureClip::Idle,   FigureClip::Walk,  FigureClip::Run,
                                FigureClip::AimRun, FigureClip::Reach, FigureClip::Fall};
    // Lays the figures out in two rows of three: the last, with the index 5, stands at x = 0.9 and
    // z = 1.5. Soldiers and enemies alternate, turned 20 degrees to either side of 180, and the
    // fall is shown at 0.6 where the others use 0.25.
    for (int i = 0; i < 6; ++i) {
        const FigurePose pose{clips[i], i == 5 ? 0.6f : 0.25f, 0, 0};
        scene.AddFigure(frame, i % 2 ? scene.enemy : scene.soldier, scene.farSoldier,
                        {(float(i % 3) - 1) * 0.9f, 0, float(i / 3) * 1.5f}, i % 2 ? 200.0f : 160.0f, pose, true);
    }
    // The same figure in two poses covers different pixels.
    const Image posed = Draw(frame, "clips");
    // Everything but the pose stays as it was, so the differing pixels counted below come from the
    // posing alone.
    for (auto& draw : frame.meshes) draw.pose = {};
    const Image still = Draw(frame);
    int differing = 0;
    for (size_t i = 0; i < posed.pixels.size(); ++i) differing += ColorDistance(posed.pixels[i], still.pixels[i]) > 30;
    EXPECT_GT(differing, 500);
}

}  // namespace
}  // namespace lf::test
