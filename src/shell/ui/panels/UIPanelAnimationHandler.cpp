/*
 * Starts the clips of one kind, then hands their tasks to a detached Play, which waits for all of
 * them and runs the callback. The two kinds differ in failure: a show that fails or is cancelled
 * drops its callback, while a hide still calls back.
 */
#include "shell/ui/panels/UIPanelAnimationHandler.h"

#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace lf {

void UIPanelAnimationHandler::Show(std::function<void()> onShown, std::optional<CancellationSource> cancellation) {
    // StartClips reads the clips and the owner here, while the handler is alive; Play gets only
    // values.
    Play(StartClips(Kind::Show, cancellation), std::move(onShown), Kind::Show).Forget();
}

void UIPanelAnimationHandler::Hide(std::function<void()> onClosed, std::optional<CancellationSource> cancellation) {
    Play(StartClips(Kind::Hide, cancellation), std::move(onClosed), Kind::Hide).Forget();
}

std::vector<Task<>> UIPanelAnimationHandler::StartClips(Kind kind,
                                                        const std::optional<CancellationSource>& cancellation) {
    std::vector<Task<>> runs;
    runs.reserve(clips.size());
    Ref<SceneObject> source(Owner());
    for (const UIAnimationClipPtr& clip : clips) {
        if (!clip) continue;
        runs.push_back(kind == Kind::Show ? clip->Show(source, cancellation) : clip->Hide(source, cancellation));
    }
    return runs;
}

// Static, with everything it needs as parameters: the handler may be destroyed before its clips end.
Task<> UIPanelAnimationHandler::Play(std::vector<Task<>> runs, std::function<void()> then, Kind kind) {
    try {
        co_await WhenAll(std::move(runs));
    } catch (const OperationCanceled&) {
        // Rethrown, so onShown is not called. A cancelled hide goes on to its callback without a
        // warning.
        if (kind == Kind::Show) throw;
    } catch (...) {
        if (kind == Kind::Show) throw;
        // A closing clip that fails must not leave its panel open for ever.
        Log::Warning("UIPanelAnimationHandler: a hide clip failed; the panel closes without it");
        Failures::ReportCurrent("UIPanelAnimationHandler.Hide");
    }
    // The callback may be empty, and calling an empty std::function would throw.
    if (then) then();
}

}  // namespace lf
