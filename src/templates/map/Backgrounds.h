#pragma once
// The ten backgrounds: each a road with its own markings, roadside ground and props, and its air (fog, sky,
// sun). The road and its markings stand at the squad's height; the scenery stands under the track root.
#include <vector>

#include "level/map/BgConfig.h"
#include "templates/map/Weathers.h"

namespace lf {

class SceneObject;
class Transform;

struct BuiltBackground {
    SceneObject* map = nullptr;  // the road and markings, which carries its scenery along
    SceneObject* scenery = nullptr;
};

// Background `type` with its road under `parent` and its scenery under `world`.
BuiltBackground BuildBackground(BgType type, Transform& parent, Transform& world);
// The fog, sky and sun of every background, in BgType order.
std::vector<BgData> BackgroundAirs();
// The two weathers of a background.
std::pair<WeatherKind, WeatherKind> BackgroundWeathers(BgType type);

}  // namespace lf
