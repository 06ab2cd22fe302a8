#pragma once
// A card view that pops its cards in one by one and then lets itself be closed; a layout binds it.
#include <vector>

#include "engine/core/CompletionSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace lf {

class Button;
class RectTransform;

class FeatureTutorialPanel : public Component {
public:
    static constexpr int CardGapMs = 200;

    std::vector<Ref<RectTransform>> rects;
    Ref<Button> closeButton;

    Task<> Show();
    // Completes at the first close, and at once after it.
    CompletionSource<>::Awaiter WaitForClose() const { return closeSource.Wait(); }
    void OnCloseButtonClicked();

private:
    CompletionSource<> closeSource;
};

}  // namespace lf
