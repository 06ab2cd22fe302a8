#pragma once
// The constants that lane content, the squad and the screens share: tags, the signs on gates, the placement
// of rewards earned in a run and the highest weapon index and upgrade level.
#include <cstdint>
#include <string_view>

namespace lf {

namespace ConstValue {

inline constexpr std::string_view ProjectileTag = "Projectile";
inline constexpr std::string_view PlayerTag = "Player";
// The squad's one contact volume that gates react to; soldiers' own colliders carry PlayerTag.
inline constexpr std::string_view MainPlayerTag = "MainPlayer";

inline constexpr std::string_view Positive = "+";
inline constexpr std::string_view Negative = "-";
inline constexpr std::string_view Multi = "X";

inline constexpr std::string_view INGAME = "in_game";

inline constexpr int32_t WEAPON_INDEX_MAX = 7;
inline constexpr int32_t UPGRADE_LEVEL_MAX = 50;

}  // namespace ConstValue

}  // namespace lf
