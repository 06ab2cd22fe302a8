/*
 * Copies the ad switch to the enabled flag of an image found from the object down, on enabling and
 * whenever adRemoved is raised.
 */
#include "shell/ui/widgets/ADBannerPlaceHolder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "shell/ui/UiHooks.h"

namespace lf {

void ADBannerPlaceHolder::OnEnable() {
    UiHooks::Current().adRemoved.Connect(this, &ADBannerPlaceHolder::Refresh);
    // The signal tells only of later changes, so one missed while disabled is caught up here.
    Refresh();
}

void ADBannerPlaceHolder::OnDisable() { UiHooks::Current().adRemoved.Disconnect(this, &ADBannerPlaceHolder::Refresh); }

void ADBannerPlaceHolder::OnDestroy() { UiHooks::Current().adRemoved.Disconnect(this, &ADBannerPlaceHolder::Refresh); }

void ADBannerPlaceHolder::Refresh() {
    if (auto* image = Owner().GetInChildren<UiImage>()) image->SetEnabled(UiHooks::IsAd());
}

}  // namespace lf
