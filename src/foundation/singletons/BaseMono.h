#pragma once
// Base component of lane objects: it caches its own transform.
#include "engine/scene/SceneObject.h"

namespace lf {

class BaseMono : public Component {
public:
    Transform& TF() {
        if (!_hasCachedTransform) CacheTransform();
        return *_tf;
    }

    void Awake() override { CacheTransform(); }

private:
    void CacheTransform() {
        _tf = &Tf();
        _hasCachedTransform = true;
    }

    Transform* _tf = nullptr;
    bool _hasCachedTransform = false;
};

}  // namespace lf
