#pragma once
// What animations may reach on a component besides its transform: named float properties (a canvas group's
// "alpha", a figure's "kick") and named event handlers (a panel's "Deactive", a relay's "OnEvent").
// A component type publishes them once, at start-up; a registration for a base type serves its subclasses.
// Clips then name them as text, so that clips can be declared without knowing the types.
#include <string>
#include <string_view>

#include "engine/core/InplaceFunction.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class SceneObject;

class AnimationBindings {
public:
    using Matcher = bool (*)(Component&);
    using FloatGetter = InplaceFunction<float(Component&), 24>;
    using FloatSetter = InplaceFunction<void(Component&, float), 24>;
    using Handler = InplaceFunction<void(Component&, const std::string&), 24>;

    struct FloatProperty {
        std::string name;
        Matcher matches = nullptr;
        FloatGetter get;
        FloatSetter set;
    };

    // A property found on one component; reads as unbound once the component is destroyed.
    template <typename Property, typename Value>
    struct Bound {
        Ref<Component> component;
        const Property* property = nullptr;
        explicit operator bool() const { return property && component; }
        Value Get() const { return property->get(*component); }
        void Set(Value value) const { property->set(*component, value); }
    };
    using BoundFloat = Bound<FloatProperty, float>;

    template <typename T>
    static void PublishFloat(std::string name, float (T::*get)() const, void (T::*set)(float)) {
        AddFloat({std::move(name), &Matches<T>, [get](Component& c) { return (dynamic_cast<T&>(c).*get)(); },
                  [set](Component& c, float v) { (dynamic_cast<T&>(c).*set)(v); }});
    }
    template <typename T>
    static void PublishEvent(std::string name, void (T::*handler)()) {
        AddHandler(std::move(name), &Matches<T>,
                   [handler](Component& c, const std::string&) { (dynamic_cast<T&>(c).*handler)(); });
    }
    template <typename T>
    static void PublishEvent(std::string name, void (T::*handler)(const std::string&)) {
        AddHandler(std::move(name), &Matches<T>,
                   [handler](Component& c, const std::string& argument) { (dynamic_cast<T&>(c).*handler)(argument); });
    }
    template <typename T>
    static void PublishEvent(std::string name, void (T::*handler)(std::string)) {
        AddHandler(std::move(name), &Matches<T>,
                   [handler](Component& c, const std::string& argument) { (dynamic_cast<T&>(c).*handler)(argument); });
    }

    // The first component of `object` that publishes the property.
    static BoundFloat FindFloat(const SceneObject& object, std::string_view name);

    // Calls the handler `name` on every live component of `object` that publishes it, in component order, and
    // tells how many there were; each component is called once. A handler's exception is reported to Failures and the
    // others still run.
    static int SendEvent(SceneObject& object, std::string_view name, const std::string& argument = {});

private:
    template <typename T>
    static bool Matches(Component& component) {
        return dynamic_cast<T*>(&component) != nullptr;
    }
    static void AddFloat(FloatProperty property);
    static void AddHandler(std::string name, Matcher matches, Handler handler);
};

}  // namespace lf
