#pragma once
// The names of the 32 object layers, as the game's settings give them. Layers are numbers everywhere else; a
// name is only how content refers to one, so a name that no layer carries is the content's mistake.
#include <string_view>

namespace lf {

class LayerNames {
public:
    static constexpr int kCount = 32;

    // Gives `layer` (0 to 31) its name; another layer of that name loses it. Out of range does nothing.
    static void Set(int layer, std::string_view name);
    // The layer of that name, or -1.
    static int ToLayer(std::string_view name);
};

}  // namespace lf
