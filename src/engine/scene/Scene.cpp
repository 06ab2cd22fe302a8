/*
 * Keeps a scene's root objects, lets them become active once the scene is activated, and takes
 * down the remaining roots when the scene ends.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace lf {

Scene::~Scene() { DestroyAll(); }

void Scene::AddRoot(SceneObject* object) { _roots.push_back(object); }

void Scene::RemoveRoot(SceneObject* object) {
    auto it = std::find(_roots.begin(), _roots.end(), object);
    if (it != _roots.end()) _roots.erase(it);
}

void Scene::Activate() {
    if (_activated) return;
    _activated = true;
    // Hooks run by the loop may add or remove roots, so it walks a copy; a root created meanwhile
    // already sees the scene as activated.
    const std::vector<SceneObject*> roots = _roots;
    for (SceneObject* root : roots)
        if (root->IsAlive()) root->UpdateActiveInHierarchy();
}

void Scene::DestroyAll() {
    while (!_roots.empty()) _roots.back()->DestroyNow();
}

}  // namespace lf
