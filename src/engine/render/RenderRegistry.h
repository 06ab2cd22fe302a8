#pragma once
// The drawable components of one world, kept in lists as they are enabled and disabled, so that collecting a
// frame visits only what can be seen. A component leaves its list in constant time.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lf {

class Camera;
class Light;
class MeshRenderer;
class ParticleRenderer;
class SpriteRenderer;
class TextMesh;
class TrailRenderer;

// Items carry their own index: `int32_t registryIndex` reachable by this list.
template <typename T>
class RegisteredList {
public:
    void Add(T* item) {
        if (item->registryIndex >= 0) return;
        item->registryIndex = int32_t(_items.size());
        _items.push_back(item);
    }
    void Remove(T* item) {
        const int32_t index = item->registryIndex;
        if (index < 0) return;
        _items[size_t(index)] = _items.back();
        _items[size_t(index)]->registryIndex = index;
        _items.pop_back();
        item->registryIndex = -1;
    }
    const std::vector<T*>& Items() const { return _items; }

private:
    std::vector<T*> _items;
};

struct RenderRegistry {
    RegisteredList<MeshRenderer> meshes;
    RegisteredList<Camera> cameras;
    RegisteredList<Light> lights;
    RegisteredList<TextMesh> texts;
    RegisteredList<SpriteRenderer> sprites;
    RegisteredList<ParticleRenderer> particles;
    RegisteredList<TrailRenderer> trails;

    // The registry of the current engine.
    static RenderRegistry& Current();
};

}  // namespace lf
