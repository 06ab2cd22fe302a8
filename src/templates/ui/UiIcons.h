#pragma once
// The pictures that texts show inline: 0 the coin, 1 the gem, 2 the grey gem, 3 the trophy of a best score,
// 4 the arrow over an upgrade that coins can buy, 5 to 12 the eight weapons in their order.
#include <memory>

namespace lf {

struct Sprite;
struct SpriteSheet;

inline constexpr int kFirstWeaponIcon = 5;
inline constexpr int kWeaponIconCount = 8;

// Drawn at 96 pixels square.
std::shared_ptr<const SpriteSheet> InlineIcons();

// The talking soldier of the lessons, head and shoulders, 256 pixels square.
std::shared_ptr<const Sprite> SoldierPortrait();

}  // namespace lf
