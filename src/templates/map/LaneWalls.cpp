#include "templates/map/LaneWalls.h"

#include <initializer_list>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "level/lanes/LevelLaneManager.h"

namespace lf {
namespace {

// A wall stands between the main track's content and the nearer edge of a side lane's reward gates (2.4 m wide),
// so that neither passes through it.
constexpr float kTwoLaneWallX = 1.9f;    // side lane at 3.2
constexpr float kThreeLaneWallX = 2.8f;  // side lanes at 4.1
// It starts a little ahead of the squad, so that a rolling reward gate leaves it before it reaches the squad,
// and runs on into the fog.
constexpr float kNearZ = 4, kFarZ = 100;
constexpr float kBaseHeight = 0.32f, kBaseWidth = 0.34f;
constexpr float kRailHeight = 0.14f, kRailWidth = 0.22f;
constexpr float kStripeHeight = 0.06f;

constexpr Color kBase = Color::Rgb(0xF4F7FF);
constexpr Color kStripe = Color::Rgb(0xFF4D5A);
constexpr Color kRail = Color::Rgb(0x1B2A4A);  // navy: no gate colour, so it never reads as one

// One wall along z at `x`: a pale base with a red band, topped by a navy rail. Nothing on it repeats along the
// track, so that it reads as moving with the rest of the world.
void Wall(MeshBuilder& b, float x) {
    const float length = kFarZ - kNearZ;
    const float middle = (kFarZ + kNearZ) / 2;
    b.SetColor(kBase).Box({x, kBaseHeight / 2, middle}, {kBaseWidth, kBaseHeight, length});
    b.SetColor(kStripe).Box({x, kBaseHeight * 0.55f, middle}, {kBaseWidth + 0.02f, kStripeHeight, length});
    b.SetColor(kRail).Box({x, kBaseHeight + kRailHeight / 2, middle}, {kRailWidth, kRailHeight, length});
    b.SetColor(kRail).Box({x, kBaseHeight / 2, kNearZ}, {kBaseWidth + 0.04f, kBaseHeight + 0.04f, 0.3f});  // end cap
}

SceneObject& WallSet(const char* name, Transform& parent, std::initializer_list<float> xs) {
    MeshBuilder b;
    for (const float x : xs) Wall(b, x);
    SceneObject& object = SceneObject::Create(name, &parent);
    auto& renderer = object.Add<MeshRenderer>();
    static const MaterialRef material = std::make_shared<Material>();
    renderer.mesh = b.Build();
    renderer.material = material;
    object.SetActive(false);
    return object;
}

}  // namespace

void BuildLaneWalls(LevelLaneManager& lanes) {
    SceneObject& walls = SceneObject::Create("Walls", &lanes.Tf());
    WallSet("TwoLane", walls.Tf(), {-kTwoLaneWallX});
    WallSet("Threelane", walls.Tf(), {-kThreeLaneWallX, kThreeLaneWallX});
    lanes.wall2LaneRight = Ref<SceneObject>(WallSet("TwoLaneRight", walls.Tf(), {kTwoLaneWallX}));
}

}  // namespace lf
