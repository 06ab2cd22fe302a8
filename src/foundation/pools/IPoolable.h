#pragma once
// Optional interface of a pooled component that wants to hear when its pool hands it out or takes it back.
#include "engine/scene/SceneObject.h"

namespace lf {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual SceneObject& PooledObject() = 0;
    virtual Transform& PooledTransform() = 0;
    virtual void OnSpawned() = 0;
    virtual void OnDespawned() = 0;
};

}  // namespace lf
