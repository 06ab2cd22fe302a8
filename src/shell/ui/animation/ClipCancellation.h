#pragma once
// The cancellation of one run of a panel clip: the caller's source, or one of its own, cancelled once the object
// that the clip plays on is destroyed. The clip checks it after every wait and ends there as cancelled.
#include <optional>

#include "engine/core/Cancellation.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace lf {

class ClipCancellation {
public:
    ClipCancellation(Ref<SceneObject> source, std::optional<CancellationSource> given)
        : _source(std::move(source)), _cancellation(given ? *given : CancellationSource()) {}

    // Throws OperationCanceled once the object is gone or the cancellation was asked for.
    void Check() {
        if (!_source) _cancellation.Cancel();
        if (_cancellation.IsCancelled()) throw OperationCanceled();
    }
    SceneObject& Source() {
        Check();
        return *_source;
    }

private:
    Ref<SceneObject> _source;
    CancellationSource _cancellation;
};

}  // namespace lf
