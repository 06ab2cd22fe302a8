/*
 * Turns the safe area into the anchors of the object's own rectangle, as fractions of the screen.
 * SetView does all the work: it runs on enabling, when adRemoved is raised, and from LateUpdate
 * once the screen version differs from the one last used.
 */
#include "shell/ui/panels/SafeAreaHandler.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "shell/ui/UiHooks.h"

namespace lf {

void SafeAreaHandler::OnEnable() {
    UiHooks::Current().adRemoved.Connect(this, &SafeAreaHandler::OnUpdated);
    SetView();
}

void SafeAreaHandler::OnDisable() { UiHooks::Current().adRemoved.Disconnect(this, &SafeAreaHandler::OnUpdated); }

void SafeAreaHandler::OnDestroy() { UiHooks::Current().adRemoved.Disconnect(this, &SafeAreaHandler::OnUpdated); }

void SafeAreaHandler::LateUpdate() {
    if (UiSystem::Current().ScreenVersion() != _screenVersion) SetView();
}

void SafeAreaHandler::SetView() {
    UiSystem& ui = UiSystem::Current();
    // Stored before the early returns, so a missing canvas or an empty screen is not tried again
    // each frame, only on the next version change, signal or enabling.
    _screenVersion = ui.ScreenVersion();
    auto* rect = dynamic_cast<RectTransform*>(&Tf());
    const Canvas* canvas = Owner().GetInParent<Canvas>();
    if (!rect || !canvas) return;
    const Vec2 screen = canvas->ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    const float k = canvas->ScaleFactor();
    // The UI's safe area runs from the top left; the anchors from the bottom left.
    const Rect2 safe = ui.SafeArea();
    const float xMin = safe.x, yMin = screen.y - (safe.y + safe.height);
    // On a screen 2000 high with a scale factor of 2 the shift is 200 / 2000 * 2 = 0.2, or 400
    // pixels. It raises the lower anchor alone.
    const float shift = offsetForAd && UiHooks::IsAd() ? s_adOffset / screen.y * k : 0.0f;
    rect->SetAnchorMin({xMin / screen.x, yMin / screen.y + shift});
    rect->SetAnchorMax({(xMin + safe.width) / screen.x, lockMaxY ? 1.0f : (yMin + safe.height) / screen.y});
}

}  // namespace lf
