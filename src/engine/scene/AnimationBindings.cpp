#include "engine/scene/AnimationBindings.h"

#include <deque>

#include "engine/core/Failures.h"
#include "engine/scene/SceneObject.h"

namespace lf {
namespace {

struct EventHandler {
    std::string name;
    AnimationBindings::Matcher matches = nullptr;
    AnimationBindings::Handler call;
};

// Deques: bound properties point into them, so entries must not move as more are published.
struct Registry {
    std::deque<AnimationBindings::FloatProperty> floats;
    std::deque<EventHandler> handlers;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Publishing the same name for the same type again replaces the entry.
template <typename Entry>
void Upsert(std::deque<Entry>& entries, Entry entry) {
    for (Entry& existing : entries) {
        if (existing.name == entry.name && existing.matches == entry.matches) {
            existing = std::move(entry);
            return;
        }
    }
    entries.push_back(std::move(entry));
}

template <typename Property>
AnimationBindings::Bound<Property, decltype(std::declval<Property>().get(std::declval<Component&>()))> FindIn(
    const std::deque<Property>& properties, const SceneObject& object, std::string_view name) {
    for (Component* component : object.Components()) {
        if (!component->IsAlive()) continue;
        for (const Property& property : properties)
            if (property.name == name && property.matches(*component)) return {Ref<Component>(component), &property};
    }
    return {};
}

}  // namespace

void AnimationBindings::AddFloat(FloatProperty property) { Upsert(TheRegistry().floats, std::move(property)); }
void AnimationBindings::AddHandler(std::string name, Matcher matches, Handler handler) {
    Upsert(TheRegistry().handlers, EventHandler{std::move(name), matches, std::move(handler)});
}

AnimationBindings::BoundFloat AnimationBindings::FindFloat(const SceneObject& object, std::string_view name) {
    return FindIn(TheRegistry().floats, object, name);
}

int AnimationBindings::SendEvent(SceneObject& object, std::string_view name, const std::string& argument) {
    int calls = 0;
    const auto& handlers = TheRegistry().handlers;
    // By index: a handler may add components to the object.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i];
        if (!component->IsAlive()) continue;
        for (const EventHandler& handler : handlers) {
            if (handler.name != name || !handler.matches(*component)) continue;
            ++calls;
            try {
                handler.call(*component, argument);
            } catch (...) {
                Failures::ReportCurrent("animation event");
            }
            break;  // a subclass that publishes its base's handler again is called once
        }
    }
    return calls;
}

}  // namespace lf
