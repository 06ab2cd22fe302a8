#pragma once
// The hold of one panel instance on its template, as the asset system hands it out when it instantiates: valid
// until released, and releasing it removes the instance. The world counts the holds of each key, so that a
// panel that never lets go of its asset shows in the count.
#include <string>

#include "engine/core/Ref.h"

namespace lf {

class SceneObject;

class PanelAssetHandle {
public:
    PanelAssetHandle() = default;
    // Takes a hold on the template `key` for its new instance.
    PanelAssetHandle(std::string key, SceneObject& instance);
    PanelAssetHandle(PanelAssetHandle&& other) noexcept;
    PanelAssetHandle& operator=(PanelAssetHandle&& other) noexcept;
    PanelAssetHandle(const PanelAssetHandle&) = delete;
    PanelAssetHandle& operator=(const PanelAssetHandle&) = delete;
    // Dropping a handle keeps its hold: whoever owns it must release it.
    ~PanelAssetHandle() = default;

    bool IsValid() const { return _valid; }
    const std::string& Key() const { return _key; }
    // Gives the hold back and destroys the instance when it still lives; once only.
    void Release();

    // Holds taken and not released in this world, of one key or of all.
    static int HeldCount(const std::string& key);
    static int HeldCount();

private:
    std::string _key;
    Ref<SceneObject> _instance;
    bool _valid = false;
};

}  // namespace lf
