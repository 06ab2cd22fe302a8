#pragma once
// Assets by key and by type: configuration objects made by registered factories (one instance per world,
// made on first load), and the readable files under the asset folder.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace lf {

class Assets {
public:
    // The folder of readable data: $LANEFIRE_ASSET_DIR, else the one chosen when the project was configured.
    static std::string Folder();
    // The text of a file under the asset folder, or nothing when it cannot be read.
    static std::optional<std::string> ReadText(const std::string& relativePath);
    // Every file directly inside a folder under the asset folder whose name ends in `suffix`, sorted.
    static std::vector<std::string> List(const std::string& relativeFolder, const std::string& suffix);

    template <typename T>
    static void Register(const std::string& key, std::function<std::unique_ptr<T>()> factory) {
        Factories()[{std::type_index(typeid(T)), key}] = [factory]() -> std::shared_ptr<void> {
            return std::shared_ptr<void>(factory().release(), [](void* p) { delete static_cast<T*>(p); });
        };
    }

    // The asset of type T under `key`, made on first use in this world; null when none is registered.
    template <typename T>
    static T* Load(const std::string& key) {
        return static_cast<T*>(LoadErased(std::type_index(typeid(T)), key));
    }

    // Every asset of type T, in the order of their keys.
    template <typename T>
    static std::vector<T*> LoadAll() {
        std::vector<T*> result;
        for (const std::string& key : KeysOf(std::type_index(typeid(T)))) result.push_back(Load<T>(key));
        return result;
    }

    template <typename T>
    static std::vector<std::string> Keys() {
        return KeysOf(std::type_index(typeid(T)));
    }

private:
    using Key = std::pair<std::type_index, std::string>;
    using Factory = std::function<std::shared_ptr<void>()>;
    static std::map<Key, Factory>& Factories();
    static void* LoadErased(std::type_index type, const std::string& key);
    static std::vector<std::string> KeysOf(std::type_index type);
};

}  // namespace lf
