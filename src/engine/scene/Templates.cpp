/*
 * Keeps the templates in one map by key and builds instances from them. Both immediate forms go
 * through Build, which differs only in whether it may activate the root at the end; the
 * asynchronous form waits a frame and then takes the immediate path.
 */
#include "engine/scene/Templates.h"

#include <map>
#include <stdexcept>

#include "engine/scene/SceneObject.h"

namespace lf {
namespace {

std::map<std::string, TemplateInfo>& Registry() {
    // Created on first use, so registering from another file's static initialiser works in any
    // order.
    static std::map<std::string, TemplateInfo> registry;
    return registry;
}

}  // namespace

void Templates::Register(const std::string& key, std::function<void(SceneObject&)> build, bool storedInactive) {
    // An existing entry under the same key is replaced.
    Registry()[key] = TemplateInfo{std::move(build), storedInactive, {}};
}

void Templates::Register(const std::string& key, TemplateInfo info) { Registry()[key] = std::move(info); }

bool Templates::Has(const std::string& key) { return Registry().count(key) > 0; }

std::vector<std::string> Templates::Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : Registry()) keys.push_back(entry.first);
    return keys;
}

namespace {

SceneObject& Build(const std::string& key, Transform* parent, bool activate) {
    auto it = Registry().find(key);
    if (it == Registry().end()) throw std::out_of_range("no template under the key " + key);
    const TemplateInfo& info = it->second;
    SceneObject& root = info.makeRoot ? info.makeRoot(key, parent) : SceneObject::Create(key, parent);
    // Switched off before the build function runs, so that components it adds are stored without
    // running their hooks until the root is activated.
    root.SetActive(false);
    info.build(root);
    if (activate && !info.storedInactive) root.SetActive(true);
    return root;
}

}  // namespace

SceneObject& Templates::Instantiate(const std::string& key, Transform* parent) { return Build(key, parent, true); }

SceneObject& Templates::InstantiateInactive(const std::string& key, Transform* parent) {
    return Build(key, parent, false);
}

Task<SceneObject*> Templates::InstantiateAsync(std::string key, Transform* parent) {
    // The parent may be destroyed during the wait. The raw pointer is used afterwards only to tell
    // "no parent was given" from "the parent is gone"; the latter yields null instead of a new
    // root.
    Ref<Transform> parentRef(parent);
    co_await NextFrame();
    if (parent && !parentRef) co_return nullptr;
    co_return &Instantiate(key, parentRef.Get());
}

}  // namespace lf
