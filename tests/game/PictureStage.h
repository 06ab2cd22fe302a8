#pragma once
// The stage of the figure pictures: the camera high behind the squad, the sun, and a track of three lanes with
// its markings, `length` metres long and `width` metres wide.
#include <cmath>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace lf::test {

inline Transform& BuildPictureStage(float length = 100, float width = 9.6f) {
    SceneObject& eye = SceneObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.Tf().SetPosition({0, 8.5f, -7.5f});
    eye.Tf().LookAt({0, 0, 7});
    eye.Add<Camera>().fieldOfView = 55;
    SceneObject::Create("Sun").Add<Light>().Tf().SetEulerAngles({50, -30, 0});
    MeshBuilder ground;
    ground.SetColor(Color::Rgb(0x7CC46A)).Plane({0, -0.02f, 40}, {40, length});
    ground.SetColor(Color::Rgb(0xE8D9B5)).Plane({0, 0, 40}, {width, length});
    const int markings = static_cast<int>(std::ceil(length / 3));
    const float lane = width / 3;
    for (int i = 0; i < markings; ++i) {
        ground.SetColor(Color::Rgb(0xFFFFFF)).Plane({-lane / 2, 0.01f, i * 3.0f - 10}, {0.12f, 1.4f});
        ground.Plane({lane / 2, 0.01f, i * 3.0f - 10}, {0.12f, 1.4f});
    }
    auto& track = SceneObject::Create("Track").Add<MeshRenderer>();
    track.mesh = ground.Build();
    track.material = std::make_shared<Material>();
    return eye.Tf();
}

}  // namespace lf::test
