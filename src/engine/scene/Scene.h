#pragma once
// A set of root objects loaded together by key. Scenes are built by the functions registered for their key;
// the objects of a scene that is loaded but not yet activated stay inactive.
#include <string>
#include <vector>

namespace lf {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string key) : _key(std::move(key)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Key() const { return _key; }
    bool IsActivated() const { return _activated; }
    const std::vector<SceneObject*>& Roots() const { return _roots; }

private:
    friend class SceneObject;
    friend class Transform;
    friend class Engine;

    void AddRoot(SceneObject* object);
    void RemoveRoot(SceneObject* object);
    void Activate();
    void DestroyAll();

    std::string _key;
    std::vector<SceneObject*> _roots;
    bool _activated = false;
};

}  // namespace lf
