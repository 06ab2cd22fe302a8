// The game scene. Under one root, which goes with the scene: match control, the run state, the level builder,
// the enemy crowd, the bosses, the lanes, the player's side, the shots, the camera rig and the map. Beside it,
// the panels' canvas.
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "level/bosses/BossManager.h"
#include "level/builder/LevelSpawner.h"
#include "level/lanes/LevelLaneManager.h"
#include "run/camera/CameraScreenResolution.h"
#include "run/camera/CameraShaker.h"
#include "run/camera/FixMobileDepth.h"
#include "run/camera/FollowSmooth.h"
#include "run/match/GameController.h"
#include "run/match/GameLogicController.h"
#include "run/projectiles/ProjectileMovementManager.h"
#include "run/state/GameRunManager.h"
#include "shell/ui/panels/PanelManager.h"
#include "templates/enemies/EnemyTemplates.h"
#include "templates/map/LaneWalls.h"
#include "templates/map/MapTemplates.h"
#include "templates/run/ProjectileTemplates.h"
#include "templates/run/SoldierTemplates.h"

namespace lf {
namespace {

constexpr int kPanelCanvasOrder = 10;  // below the loading screen
// High behind the squad, looking down the track: the squad in the lower third, every lane in view.
constexpr Vec3 kCameraOffset{0, 8, -6.5f};
constexpr Vec3 kCameraLooksAt{0, 0, 9};
constexpr float kCameraHorizontalFov = 62;

void BuildManagers(SceneObject& root) {
    SceneObject::Create("GameLogicController", &root.Tf()).Add<GameLogicController>();
    SceneObject::Create("GameController", &root.Tf()).Add<GameController>();
    SceneObject::Create("GameRunManager", &root.Tf()).Add<GameRunManager>();
    SceneObject::Create("ProjectileMovementManager", &root.Tf()).Add<ProjectileMovementManager>();
    Templates::Instantiate(kProjectileExplosionsTemplate, &root.Tf());
    SceneObject::Create("LevelSpawner", &root.Tf()).Add<LevelSpawner>();
    BuildEnemyCrowd(&root.Tf());
    SceneObject::Create("BossManager", &root.Tf()).Add<BossManager>();
    BuildLaneWalls(SceneObject::Create("LevelLaneManager", &root.Tf()).Add<LevelLaneManager>());
}

void BuildCameraRig(SceneObject& root, Transform& squad) {
    SceneObject& rig = SceneObject::Create("CameraRig", &root.Tf());
    rig.Tf().SetLocalPosition(kCameraOffset);
    auto& follow = rig.Add<FollowSmooth>();
    follow.ObjToFollow = squad;
    follow.offset = kCameraOffset;
    follow.y = false;

    SceneObject& camera = SceneObject::Create("Main Camera", &rig.Tf());
    camera.SetTag("MainCamera");
    camera.Tf().LookAt(kCameraLooksAt);
    camera.Add<Camera>();
    camera.Add<CameraScreenResolution>().horizontalFOV = kCameraHorizontalFov;
    camera.Add<FixMobileDepth>();
    camera.Add<CameraShaker>();
}

void BuildPanels() {
    SceneObject& panels = SceneObject::CreateWith<RectTransform>("Panels");
    panels.Add<Canvas>().SetSortOrder(kPanelCanvasOrder);
    panels.Add<PanelManager>();
}

}  // namespace

void BuildGameScene(Scene&) {
    SceneObject& root = SceneObject::Create("GameScene");
    BuildManagers(root);
    SceneObject& player = BuildPlayerSide(&root.Tf());
    BuildCameraRig(root, player.Tf());
    BuildGameMap(&root.Tf());
    BuildPanels();
}

}  // namespace lf
