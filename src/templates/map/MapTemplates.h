#pragma once
// The map of the game scene as an editor would have made it: the background controller with its sun, the ten
// backgrounds and their weathers, the track root, and the assets of the backgrounds' air and of the
// level-to-background table.
namespace lf {

class SceneObject;
class Transform;

inline constexpr const char* kGameMapTemplate = "GameMap";
inline constexpr const char* kBgConfigAsset = "BgConfig";

// Registers the map template and its two assets.
void RegisterMapTemplates();
// Registers the colour themes of the gates and the shots' trails.
void RegisterThemeAssets();

// The map under `parent`, showing the City background until the level builder chooses.
SceneObject& BuildGameMap(Transform* parent);

}  // namespace lf
