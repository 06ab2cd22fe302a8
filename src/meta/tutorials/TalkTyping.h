#pragma once
// The soldiers' lines: typed out one UTF-16 unit at a time, in game time, with the wait after each unit, or
// shown whole.
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace lf {

class Text;

namespace talk {

// The prefixes of `text` at each UTF-16 unit: a character outside the basic plane takes two units, and its
// first unit shows the text before it.
std::vector<std::string> Prefixes(const std::string& text);

// Plain typing: each unit shown in turn, `perUnit` of game time apart, so that a line of n units takes n times
// `perUnit` (the wait follows the last unit too).
Task<> TypeOut(Ref<Text> content, std::string text, std::chrono::milliseconds perUnit);
// The typed talk: the size fixed from the whole line, the talk clip once, then 25 ms per unit.
Task<> Typed(Ref<Text> content, std::string text);
// The start-game line, 40 ms per unit; its caller plays the panel's own clip.
Task<> Slow(Ref<Text> content, std::string text);
// The whole line at once, with the talk clip when there is something to say.
void Instant(const Ref<Text>& content, const std::string& text);

}  // namespace talk
}  // namespace lf
