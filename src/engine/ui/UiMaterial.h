#pragma once
// A special way of drawing an image, chosen by name, with named vector properties (the tutorial overlay's
// darkening with a hole reads "_HoleCenter", "_HoleAxisX", "_HoleAxisY", "_Darkness", "_Softness" and
// "_UseHoleRect"). A copy is cheap; give an image its own copy before changing it per image.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace lf {

class UiMaterial {
public:
    explicit UiMaterial(std::string name = "Default") : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    bool HasProperty(const std::string& property) const { return _properties.count(property) > 0; }
    // Declares or changes a property.
    void SetVector(const std::string& property, Vec4 value) { _properties[property] = value; }
    void SetFloat(const std::string& property, float value) { SetVector(property, {value, 0, 0, 0}); }
    // Zero for a property that is not declared.
    Vec4 GetVector(const std::string& property) const;
    float GetFloat(const std::string& property) const { return GetVector(property).x; }
    const std::map<std::string, Vec4>& Properties() const { return _properties; }

private:
    std::string _name;
    std::map<std::string, Vec4> _properties;
};

using UiMaterialPtr = std::shared_ptr<UiMaterial>;

inline Vec4 UiMaterial::GetVector(const std::string& property) const {
    auto it = _properties.find(property);
    return it == _properties.end() ? Vec4(0.0f) : it->second;
}

}  // namespace lf
