#pragma once
// The two stops of the weapon lesson: the pickups ahead, then the weapon lock. Each stop is its own panel and
// closes through its own control once the soldier has finished talking. The pickups of a stop stand out
// through a second camera that sees only their layer; its picture is drawn into a texture that the panel shows
// over its dimmed game, and it follows the main camera while the panel is up. The second stop's lock button
// toggles the squad's weapon lock, as the main panel's does, and closes the stop.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class Camera;
class CanvasGroup;
class RawImage;
class Text;
class Texture;

class TutorialUnlockWeaponPanel : public Panel {
public:
    Ref<CanvasGroup> cg;
    Ref<SceneObject> soldier, rectLock, lockButton, buttonClose;
    Ref<Text> content;
    Ref<RawImage> hightLightWeapon;
    // The image's texture from the layout, given back when the runtime texture goes.
    std::shared_ptr<Texture> renderTexture;
    std::string weaponHighlightLayer = "HightlightWeapon";
    // The soldier's lines, looked up under their English text.
    std::string firstText = "Look! A stronger Level 2 weapon! Grab it!";
    std::string lockText = "Lock it to keep your best weapon! Unlock to collect new weapons.";

    // The first stop: the nearest three pickups.
    Task<> SetUp();
    // The second stop: the fourth pickup and the lock button.
    Task<> SetUp2();
    Task<> Talk(std::string text);
    // Shows pickups startIndex to startIndex + count - 1 of the lesson's list through the highlight camera.
    void InitWeaponHighlight(int startIndex, int count);

    bool HighlightReady() const { return _highlightReady; }
    const std::shared_ptr<Texture>& RuntimeTexture() const { return _runtimeTexture; }

private:
    Task<> Open(bool second);
    void EnsureHighlightTexture();
    void SyncHighlightCamera();
    void FitHighlightImage();
    void ReleaseHighlightTexture();
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::shared_ptr<Texture> _runtimeTexture;
    Ref<Camera> _highlightCamera, _mainCamera;
    std::shared_ptr<Texture> _previousCameraTexture;
    bool _highlightReady = false;
    uint32_t _previousHighlightMask = 0;
    bool _highlightMaskSaved = false;
};

}  // namespace lf
