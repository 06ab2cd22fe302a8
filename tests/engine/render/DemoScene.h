/*
 * Builds a fixed set of meshes, materials, trail points and sparks once, then fills a RenderFrame
 * with draws that refer to them. The parts come from plain formulas with no random input, so
 * pictures can be compared from run to run. Fill adds the camera, fog, track, figures, gate, text
 * and effects, and leaves the number of figures and the time to the caller. The mesh and material
 * pointers in the frame point into the scene, so the scene must stay alive and in place until the
 * frame has been drawn.
 */
#pragma once
// A scene that looks like a moment of the game: a track with lanes, props beside it, a squad, a crowd, a gate
// with its number, a trail and sparks. The renderer's picture tests and benchmarks draw it.
#include "TestModels.h"

#include "engine/render/RenderFrame.h"

#include <cmath>
#include <vector>

namespace lf::test {

struct DemoScene {
    MeshRef soldier = BuildSoldier();
    MeshRef farSoldier = BuildFarSoldier();
    MeshRef enemy = BuildSoldier(Color::Rgb(0x7BC043));
    MeshRef farEnemy = BuildFarSoldier(Color::Rgb(0x7BC043));
    MeshRef ground, stripe, crate, pillar, pane;
    Material lit, glass, unlitMaterial;
    std::vector<TrailPoint> trail;
    std::vector<Particle> sparks;

    DemoScene() {
        MeshBuilder b;
        b.SetColor(Color::Rgb(0x9AA3AE)).Plane({0, 0, 40}, {9, 120}, {1, 12});
        b.SetColor(Color::Rgb(0x7FB069)).Plane({-12, -0.01f, 40}, {15, 120});
        b.Plane({12, -0.01f, 40}, {15, 120});
        ground = b.Build();
        MeshBuilder s;
        s.SetColor(Color::Rgb(0xF4F7FF)).Box({0, 0.005f, 0}, {0.15f, 0.01f, 1.5f});
        stripe = s.Build();
        MeshBuilder c;
        c.SetColor(Color::Rgb(0xC98B4B)).RoundedBox({0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, 0.08f, 1);
        crate = c.Build();
        MeshBuilder p;
        p.SetColor(Color::Rgb(0xE8ECF5)).SetSmooth(true).Cylinder({0, 0, 0}, 0.18f, 2.4f, 10);
        pillar = p.Build();
        MeshBuilder g;
        g.SetColor(Color::Rgb(0x2F8CFF, 0.45f)).Box({0, 1.2f, 0}, {2.9f, 2.2f, 0.05f});
        pane = g.Build();
        glass.blend = BlendMode::Alpha;
        glass.emission = 0.25f;
        unlitMaterial.lit = false;
        // From the first point to the last, t runs from 0 to 1: the trail thins from 0.14 to 0.02,
        // fades from opaque to clear and runs from z 1.5 to 7.5.
        for (int i = 0; i < 16; ++i) {
            const float t = float(i) / 15.0f;
            trail.push_back({{0.4f + 0.05f * std::sin(t * 6), 0.75f, 1.5f + 6 * t},
                             0.12f * (1 - t) + 0.02f,
                             Color::Rgb(0xFFC233, 1 - t)});
        }
        // The angle grows to 23 * 0.7 = 16.1 radians, about two and a half turns. The factor 1.3
        // gives the height another period, so later turns do not retrace the first.
        for (int i = 0; i < 24; ++i) {
            const float a = float(i) * 0.7f;
            sparks.push_back({{1.5f + 0.5f * std::cos(a), 1 + 0.4f * std::sin(a * 1.3f), 9 + 0.4f * std::sin(a)},
                              0.18f,
                              Color::Rgb(0xFFB347, 0.9f),
                              a});
        }
    }

    static CameraView Camera() {
        CameraView camera;
        camera.position = {0, 7.5f, -8.5f};
        camera.rotation = EulerToQuat({32, 0, 0});
        camera.fieldOfView = 60;
        camera.clearColor = Color::Rgb(0xA8D8F0);
        return camera;
    }

    void AddFigure(RenderFrame& frame, const MeshRef& near, const MeshRef& far, Vec3 position, float yaw,
                   FigurePose pose, bool outline) const {
        MeshDraw draw;
        draw.mesh = near.get();
        draw.farMesh = far.get();
        draw.material = &lit;
        draw.transform = Trs(position, {0, yaw, 0});
        draw.pose = pose;
        draw.shadow = true;
        draw.outline = outline;
        frame.meshes.push_back(draw);
    }

    // Keeps the address of the material, so one made just for the call would leave the draw with a
    // dangling pointer.
    static MeshDraw Static(const MeshRef& mesh, const Material& material, const Mat4& transform = Mat4(1.0f)) {
        MeshDraw draw;
        draw.mesh = mesh.get();
        draw.material = &material;
        draw.transform = transform;
        return draw;
    }

    // The squad in a block near the camera and a crowd further up the track.
    void Fill(RenderFrame& frame, int soldiers, int enemies, float time = 0.3f) const {
        frame.cameras.push_back(Camera());
        // Matches the camera's clear colour, so distant meshes fade into the background; change
        // both together.
        frame.settings.fog.color = Color::Rgb(0xA8D8F0);
        frame.meshes.push_back(Static(ground, lit));
        for (int z = 0; z < 40; ++z) {
            for (float x : {-1.5f, 1.5f}) {
                frame.meshes.push_back(Static(stripe, lit, Trs({x, 0, float(z) * 3 - 4})));
            }
        }
        for (int k = 0; k < 12; ++k) {
            const float z = float(k) * 8;
            frame.meshes.push_back(Static(crate, lit, Trs({k % 2 ? 6.0f : -6.0f, 0, z}, {0, float(k) * 20, 0})));
        }
        for (int i = 0; i < soldiers; ++i) {
            const int columns = 6;
            // Whole-number division gives the row and the remainder the column; 2.5 centres six
            // columns on x 0. Soldier 7 is in column 1 of row 1, at x -0.825 and z -0.55, one row
            // nearer the camera.
            const Vec3 position{(float(i % columns) - 2.5f) * 0.55f, 0, -float(i / columns) * 0.55f};
            const FigurePose pose{FigureClip::AimRun, time * 1.6f + float(i) * 0.13f, 0.3f, i % 3 == 0 ? 0.8f : 0};
            AddFigure(frame, soldier, farSoldier, position, 0, pose, false);
        }
        for (int i = 0; i < enemies; ++i) {
            const int columns = 14;
            // Fourteen columns reach x 3.575 either way. Rows start at z 13 and go away from the
            // squad, and the yaw of 180 turns the crowd to face it.
            const Vec3 position{(float(i % columns) - 6.5f) * 0.55f, 0, 13 + float(i / columns) * 0.6f};
            const FigurePose pose{FigureClip::Reach, time + float(i) * 0.37f, 0, 0};
            AddFigure(frame, enemy, farEnemy, position, 180, pose, true);
        }
        for (float x : {-1.5f, 1.5f}) {
            frame.meshes.push_back(Static(pillar, lit, Trs({x, 0, 7})));
        }
        frame.meshes.push_back(Static(pane, glass, Trs({0, 0, 7})));
        WorldText number;
        number.text = "+5";
        // The pane is 0.05 thick around z 7, so its near face is at 6.975 and the number stands
        // just in front of it, on the camera's side.
        number.transform = Trs({0, 1.3f, 6.9f});
        number.size = 0.9f;
        frame.texts.push_back(number);
        TrailDraw tracer;
        tracer.points = trail;
        frame.trails.push_back(tracer);
        ParticleBatch burst;
        burst.particles = sparks;
        frame.particles.push_back(burst);
    }
};

}  // namespace lf::test
