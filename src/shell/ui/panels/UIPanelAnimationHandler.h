#pragma once
// Plays a panel's opening and closing clips: all of one kind at once, then a callback. The panel starts them
// and does not wait.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Cancellation.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "shell/ui/panels/UIAnimationClip.h"

namespace lf {

class UIPanelAnimationHandler : public Component {
public:
    std::vector<UIAnimationClipPtr> clips;

    void Show(std::function<void()> onShown, std::optional<CancellationSource> cancellation = std::nullopt);
    // `onClosed` runs when every clip has ended, also when one of them failed, so that a panel always closes.
    void Hide(std::function<void()> onClosed, std::optional<CancellationSource> cancellation = std::nullopt);

private:
    enum class Kind { Show, Hide };

    static Task<> Play(std::vector<Task<>> runs, std::function<void()> then, Kind kind);
    std::vector<Task<>> StartClips(Kind kind, const std::optional<CancellationSource>& cancellation);
};

}  // namespace lf
