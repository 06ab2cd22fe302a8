/*
 * Serves two kinds of data: files read from the asset folder on each call, and objects built by
 * registered factories. The factory table is shared by the whole process, while the built objects
 * live in the current world's LoadedAssets, so each world builds its own.
 */
#include "engine/data/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/BuildSettings.h"
#include "engine/scene/Engine.h"

namespace lf {
namespace {

// The loaded assets of one world.
struct LoadedAssets {
    // The type is part of the key, so two types can share a name. Each pointer carries the deleter
    // that Register gave it, which restores the real type.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> byKey;
};

}  // namespace

std::string Assets::Folder() { return BuildSetting("ASSET_DIR"); }

std::optional<std::string> Assets::ReadText(const std::string& relativePath) {
    if (relativePath.find("..") != std::string::npos) return std::nullopt;
    std::ifstream file(std::filesystem::path(Folder()) / relativePath, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Assets::List(const std::string& relativeFolder, const std::string& suffix) {
    std::vector<std::string> names;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(Folder()) / relativeFolder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::map<Assets::Key, Assets::Factory>& Assets::Factories() {
    // Built on the first call, so Register works even during static initialization.
    static std::map<Key, Factory> factories;
    return factories;
}

void* Assets::LoadErased(std::type_index type, const std::string& key) {
    LoadedAssets& loaded = Engine::Current().Static<LoadedAssets>();
    Key id{type, key};
    if (auto it = loaded.byKey.find(id); it != loaded.byKey.end()) return it->second.get();
    auto factory = Factories().find(id);
    if (factory == Factories().end()) return nullptr;
    std::shared_ptr<void> asset = factory->second();
    // Taken before the move below empties the pointer. A null from the factory is stored too, and
    // later loads return it without asking again.
    void* raw = asset.get();
    loaded.byKey.emplace(id, std::move(asset));
    return raw;
}

std::vector<std::string> Assets::KeysOf(std::type_index type) {
    std::vector<std::string> keys;
    // The map is ordered by type and then key, so the names come out sorted.
    for (const auto& entry : Factories())
        if (entry.first.first == type) keys.push_back(entry.first.second);
    return keys;
}

}  // namespace lf
