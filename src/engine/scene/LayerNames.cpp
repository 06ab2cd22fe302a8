#include "engine/scene/LayerNames.h"

#include <array>
#include <mutex>
#include <string>

namespace lf {
namespace {

// Settings of the game, the same for every world of the process, like its templates.
struct Table {
    std::mutex mutex;
    std::array<std::string, LayerNames::kCount> names;
};

Table& Names() {
    static Table table;
    return table;
}

}  // namespace

void LayerNames::Set(int layer, std::string_view name) {
    if (layer < 0 || layer >= kCount) return;
    Table& table = Names();
    std::lock_guard lock(table.mutex);
    for (std::string& other : table.names)
        if (other == name) other.clear();
    table.names[static_cast<size_t>(layer)] = std::string(name);
}

int LayerNames::ToLayer(std::string_view name) {
    if (name.empty()) return -1;
    Table& table = Names();
    std::lock_guard lock(table.mutex);
    for (int i = 0; i < kCount; ++i)
        if (table.names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

}  // namespace lf
