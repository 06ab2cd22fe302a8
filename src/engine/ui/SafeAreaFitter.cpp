/*
 * Turns the safe area, measured from the top of the screen, into anchors, and does so again when
 * the screen version differs from the one last applied.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace lf {

void SafeAreaFitter::Refresh() {
    auto* rect = dynamic_cast<RectTransform*>(&Tf());
    const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!canvas) return;
    UiSystem& ui = UiSystem::Current();
    _screenVersion = ui.ScreenVersion();
    const Vec2 screen = glm::max(canvas->ScreenSize(), Vec2(1.0f));
    const Rect2 safe = ui.SafeArea();
    const float bottom = screen.y - (safe.y + safe.height);  // the safe area's lower edge, from the bottom
    // With a screen height of 2000, a safe area at y 100 and 1800 high gives anchors 0.05 and
    // 0.95; a reserve of 50 at scale factor 2 raises the lower one to 0.1.
    const Vec2 low{safe.x / screen.x, bottom / screen.y + bottomReserve * canvas->ScaleFactor() / screen.y};
    const Vec2 high{(safe.x + safe.width) / screen.x, lockTop ? 1.0f : (bottom + safe.height) / screen.y};
    rect->SetAnchors(low, high);
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

void SafeAreaFitter::LateUpdate() {
    if (UiSystem::Current().ScreenVersion() != _screenVersion) Refresh();
}

}  // namespace lf
