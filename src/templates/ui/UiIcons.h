#pragma once
// The pictures that texts show inline: 0 the coin, 1 the gem, 2 the grey gem, 3 the trophy of a best score.
#include <memory>

namespace lf {

struct SpriteSheet;

// Drawn at 96 pixels square.
std::shared_ptr<const SpriteSheet> InlineIcons();

}  // namespace lf
