#pragma once
// An animation that a panel's animation handler plays on the panel's object when it opens or closes: a
// configuration asset shared by every panel that names it. A clip given no cancellation makes its own, tied
// to the life of the object it plays on.
#include <memory>
#include <optional>

#include "engine/core/Cancellation.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace lf {

class SceneObject;

class UIAnimationClip {
public:
    virtual ~UIAnimationClip() = default;

    virtual Task<> Show(Ref<SceneObject> source, std::optional<CancellationSource> cancellation) const = 0;
    virtual Task<> Hide(Ref<SceneObject> source, std::optional<CancellationSource> cancellation) const = 0;
};

using UIAnimationClipPtr = std::shared_ptr<const UIAnimationClip>;

}  // namespace lf
