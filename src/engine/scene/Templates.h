#pragma once
// Object templates by asset key. A template is a function that fills a new root object; instantiating calls
// it with the root inactive, so that every field is set before the first hook runs, and then activates the
// root unless the template is stored inactive (as panels are). A UI template makes its root with a rectangle, so that
// it lays out inside the canvas it is put under.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace lf {

class SceneObject;
class Transform;

struct TemplateInfo {
    std::function<void(SceneObject& root)> build;
    bool storedInactive = false;
    // Makes the root under `parent`; a plain object when empty.
    std::function<SceneObject&(std::string name, Transform* parent)> makeRoot;
};

class Templates {
public:
    static void Register(const std::string& key, std::function<void(SceneObject& root)> build,
                         bool storedInactive = false);
    static void Register(const std::string& key, TemplateInfo info);
    static bool Has(const std::string& key);
    static std::vector<std::string> Keys();

    // A new instance under `parent` (a root of the active scene when null), with local placement zero;
    // throws std::out_of_range for an unknown key.
    static SceneObject& Instantiate(const std::string& key, Transform* parent = nullptr);
    // The same, left inactive whatever the template says (pools make their idle objects so).
    static SceneObject& InstantiateInactive(const std::string& key, Transform* parent = nullptr);
    // The same, completed on the next frame as an asset system's loading would be.
    static Task<SceneObject*> InstantiateAsync(std::string key, Transform* parent);
};

}  // namespace lf
