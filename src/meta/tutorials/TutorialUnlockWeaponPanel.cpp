/*
 * Plays a stop of the weapon lesson while a second camera draws its pickups over the game.
 * InitWeaponHighlight saves the camera's old mask and target, narrows it to the highlight layer
 * and routes its picture through a render texture to the image. LateUpdate then keeps texture
 * size, camera settings and image rectangle in step with the main camera. OnDisable gives layers,
 * mask and textures back, so the saved values must be taken before the first change and only once
 * per showing.
 */
#include "meta/tutorials/TutorialUnlockWeaponPanel.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayerNames.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Rect2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/map/GameMapController.h"
#include "meta/tutorials/TalkTyping.h"
#include "meta/tutorials/TutorialManager.h"

namespace lf {
namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The first camera under `object`, inactive ones and disabled ones included.
Camera* CameraUnder(SceneObject& object) { return object.GetInChildren<Camera>(true); }

}  // namespace

Task<> TutorialUnlockWeaponPanel::Open(bool second) {
    Show();
    if (cg) cg->alpha = 0;
    SetShown(rectLock, true);
    SetShown(soldier, false);
    SetShown(lockButton, false);
    // This stop is left through the lock button, so the plain close button is taken away.
    if (second) SetShown(buttonClose, false);
    if (cg) {
        CanvasGroup* group = cg.Get();
        // The lambda holds a bare pointer; linking the tween to the group's object ends it with
        // that object, so the pointer is not written through afterwards.
        co_await Tween::FromTo(0.0f, 1.0f, std::chrono::milliseconds(300), [group](float alpha) {
            group->alpha = alpha;
        }).SetLink(group->Owner());
    }
    SetShown(soldier, true);
    if (content) content->SetText("");
    // The second stop shows index 3 alone, the first one indices 0 to 2.
    InitWeaponHighlight(second ? 3 : 0, second ? 1 : 3);
    co_await Talk(Localization::Current().Lookup(second ? lockText : firstText));
    if (second) SetShown(lockButton, true);
    SetShown(rectLock, false);
}

Task<> TutorialUnlockWeaponPanel::SetUp() { co_await Open(false); }

Task<> TutorialUnlockWeaponPanel::SetUp2() { co_await Open(true); }

Task<> TutorialUnlockWeaponPanel::Talk(std::string text) { co_await talk::Typed(content, std::move(text)); }

void TutorialUnlockWeaponPanel::InitWeaponHighlight(int startIndex, int count) {
    Camera* main = Camera::Main();
    GameMapController* map = GameMapController::Current();
    SceneObject* tutorialCamera = map ? map->cameraTutorial.Get() : nullptr;
    // Without one of these the highlight is left out and the stop goes on with its talk alone.
    if (!main || !tutorialCamera || !hightLightWeapon) return;
    Camera* highlight = CameraUnder(*tutorialCamera);
    // Narrowing the mask of the main camera would make the rest of the game vanish.
    if (!highlight || highlight == main) return;
    const int layer = LayerNames::ToLayer(weaponHighlightLayer);
    // A negative index must not reach the shift below, where it would be undefined behaviour.
    if (layer < 0) {
        Log::Error("Missing weapon highlight layer: {}", weaponHighlightLayer);
        return;
    }
    if (TutorialManager::HasInstance())
        TutorialManager::Instance().HighlightTutorialWeaponBonuses(layer, startIndex, count);
    // A second call before OnDisable finds the narrowed mask in the camera; saving that would lose
    // the real one.
    if (!_highlightMaskSaved) {
        _previousHighlightMask = highlight->cullingMask;
        _highlightMaskSaved = true;
    }
    // One bit per layer: layer 9, for example, gives 0x200, and the camera draws nothing else.
    highlight->cullingMask = 1u << layer;
    _mainCamera = Ref<Camera>(*main);
    // The old target is saved before EnsureHighlightTexture replaces it, and not again for the
    // same camera, whose target may by then be the runtime texture.
    if (_highlightCamera.Get() != highlight) {
        _highlightCamera = Ref<Camera>(*highlight);
        _previousCameraTexture = highlight->targetTexture;
    }
    // Both camera references must be set by now, as the three helpers return early without the
    // ones they need.
    EnsureHighlightTexture();
    SyncHighlightCamera();
    RawImage& image = *hightLightWeapon;
    image.texture = _runtimeTexture;
    image.uvRect = {0, 0, 1, 1};
    image.color = Color{1, 1, 1, 1};
    // The image must not catch the taps meant for the controls beneath it.
    image.raycastTarget = false;
    FitHighlightImage();
    tutorialCamera->SetActive(true);
    highlight->SetEnabled(true);
    image.Owner().SetActive(true);
    // Set last, so LateUpdate starts its work only on a complete setup.
    _highlightReady = true;
}

void TutorialUnlockWeaponPanel::EnsureHighlightTexture() {
    if (!_mainCamera || !_highlightCamera) return;
    const PixelRect area = _mainCamera->PixelArea();
    // An empty pixel area still gives a texture of 1 by 1.
    const int width = std::max(1, area.width), height = std::max(1, area.height);
    // A new texture is made only when the size changes. The release puts the former textures back
    // first, and the lines below then assign the new one.
    if (!_runtimeTexture || _runtimeTexture->Size() != glm::ivec2(width, height)) {
        ReleaseHighlightTexture();
        _runtimeTexture = Texture::RenderTarget(width, height);
    }
    _highlightCamera->targetTexture = _runtimeTexture;
    if (hightLightWeapon) hightLightWeapon->texture = _runtimeTexture;
}

void TutorialUnlockWeaponPanel::SyncHighlightCamera() {
    if (!_mainCamera || !_highlightCamera) return;
    const Camera& main = *_mainCamera;
    Camera& highlight = *_highlightCamera;
    highlight.Tf().SetPosition(main.Tf().Position());
    highlight.Tf().SetRotation(main.Tf().Rotation());
    highlight.orthographic = main.orthographic;
    highlight.orthographicSize = main.orthographicSize;
    highlight.fieldOfView = main.fieldOfView;
    highlight.nearClip = main.nearClip;
    highlight.farClip = main.farClip;
    // The aspect follows from the target, which has the main camera's pixel size.
    highlight.viewport = ViewRect{};
    highlight.targetTexture = _runtimeTexture;
    highlight.clearFlags = ClearFlags::ColorAndDepth;
    // Fully transparent, so the picture covers the panel only where a pickup was drawn.
    highlight.backgroundColor = Color{0, 0, 0, 0};
}

void TutorialUnlockWeaponPanel::FitHighlightImage() {
    if (!hightLightWeapon || !_mainCamera) return;
    auto* rect = dynamic_cast<RectTransform*>(&hightLightWeapon->Tf());
    RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    Canvas* canvas = parent ? parent->RootCanvas() : nullptr;
    if (!parent || !canvas) return;
    // Pixel rectangles count y from the bottom, the screen's points from the top.
    const PixelRect area = _mainCamera->PixelArea();
    const float screenHeight = canvas->ScreenSize().y;
    const auto toLocal = [&](float x, float y) {
        Vec2 local{0, 0};
        parent->CanvasToLocal(canvas->ScreenToCanvas({x, screenHeight - y}), local);
        return local;
    };
    // With a screen 1920 high and an area from y 100 to 1820, the bottom edge becomes screen y
    // 1820 and the top edge 100.
    const Vec2 bottomLeft = toLocal(float(area.x), float(area.y));
    const Vec2 topRight = toLocal(float(area.x + area.width), float(area.y + area.height));
    // With both anchors on the parent's lower left corner, the size delta is the plain size and
    // the position counts from that corner. Hence the parent's minimum is subtracted: in a parent
    // reaching from -540 to 540, a centre at 0 becomes 540.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetLocalRotation(Quat(1, 0, 0, 0));
    rect->SetLocalScale(Vec3(1));
    rect->SetSizeDelta(topRight - bottomLeft);
    rect->SetAnchoredPosition((bottomLeft + topRight) * 0.5f - parent->LocalRect().Min());
}

void TutorialUnlockWeaponPanel::LateUpdate() {
    if (!_highlightReady || !_mainCamera || !_highlightCamera || !hightLightWeapon) return;
    // The texture comes first, since the sync hands it to the camera and the main camera's pixel
    // area may have changed.
    EnsureHighlightTexture();
    SyncHighlightCamera();
    FitHighlightImage();
}

// Camera and image get their former textures back only while they still hold the runtime one, so a
// texture set by other code stays. The reset comes last because both tests compare against it.
void TutorialUnlockWeaponPanel::ReleaseHighlightTexture() {
    if (!_runtimeTexture) return;
    if (_highlightCamera && _highlightCamera->targetTexture == _runtimeTexture)
        _highlightCamera->targetTexture = _previousCameraTexture;
    if (hightLightWeapon && hightLightWeapon->texture == _runtimeTexture) hightLightWeapon->texture = renderTexture;
    _runtimeTexture.reset();
}

void TutorialUnlockWeaponPanel::OnDisable() {
    if (TutorialManager::HasInstance()) TutorialManager::Instance().RestoreWeaponBonusHighlights();
    // Keeps LateUpdate from creating a new texture after the release below.
    _highlightReady = false;
    if (Camera* highlight = _highlightCamera.Get()) {
        // Switched off before its target is given back, so it does not draw the pickups into the
        // former target.
        highlight->SetEnabled(false);
        if (_highlightMaskSaved) highlight->cullingMask = _previousHighlightMask;
    }
    ReleaseHighlightTexture();
    // The next showing must save the mask afresh.
    _highlightMaskSaved = false;
}

void TutorialUnlockWeaponPanel::OnDestroy() {
    // Does nothing when OnDisable has already released the texture.
    ReleaseHighlightTexture();
    Panel::OnDestroy();
}

}  // namespace lf
