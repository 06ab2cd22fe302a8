/*
 * Plays the home-screen claim as several tasks running side by side. SetAmount comes first,
 * because the amount limits how many items fly and starts at zero. PlayAnim then runs FlyItems
 * and, if asked, ShowText, and ends when both have ended. Each item runs its own pop, wait and
 * flight, and its callback hides it and may pulse the handler's parent.
 */
#include "screens/rewards/ClaimHomeHandler.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/ScreenHelpers.h"
#include "screens/rewards/MoveSinusoidalPath.h"

namespace lf {

void ClaimHomeObject::OnEnable() {
    if (!_rect) _rect = Ref<RectTransform>(dynamic_cast<RectTransform*>(&Tf()));
}

void ClaimHomeObject::Init() {
    Tf().SetLocalScale(Vec3(0));
    Tf().SetLocalRotation(Quat(1, 0, 0, 0));
}

Task<> ClaimHomeObject::Appear() { co_await Tween::LocalScale(Tf(), 1.0f, 0.4s).SetEase(Ease::OutBack).Ended(); }

void ClaimHomeObject::FlyToTarget(const Ref<RectTransform>& target) {
    // Without a target the item stays in place, yet PlayAnim still runs its action after the usual
    // wait.
    if (!target) return;
    MoveSinusoidalPath::MoveAlongSinusoidalPath(Ref<Transform>(&Tf()), Tf().Position(), target->Position(), 1, 1.3f, 20,
                                                0.5f)
        .Forget();
}

Task<> ClaimHomeObject::PlayAnim(Ref<RectTransform> target, int timeWait, std::function<void()> action) {
    const Ref<ClaimHomeObject> self(this);
    // Init sets the scale to zero, so it has to run before Appear for the item to grow from
    // nothing.
    Init();
    co_await Appear();
    co_await Delay(milliseconds(timeWait));
    if (!self) co_return;
    FlyToTarget(target);
    // The flight is detached, so this wait stands in for its end and must match the 0.5 second
    // duration passed in FlyToTarget.
    co_await Delay(500ms);
    if (self && action) action();
}

void ClaimHomeHandler::OnEnable() {
    for (const Ref<ClaimHomeObject>& item : itemClaimInHomes)
        if (item) item->Owner().SetActive(false);
}

void ClaimHomeHandler::SetAmount(int amount) {
    _amount = amount;
    SetLabel(amountClaim, "+" + std::to_string(amount));
}

Task<> ClaimHomeHandler::PlayAnim(bool scaleTarget, bool showText) {
    std::vector<Task<>> parts;
    parts.push_back(FlyItems(scaleTarget));
    if (showText) parts.push_back(ShowText());
    co_await WhenAll(std::move(parts));
}

Task<> ClaimHomeHandler::FlyItems(bool scaleTarget) {
    std::vector<Task<>> flights;
    for (size_t i = 0; i < itemClaimInHomes.size() && static_cast<int>(i) < _amount; ++i) {
        ClaimHomeObject* item = itemClaimInHomes[i].Get();
        if (!item) continue;
        item->Owner().SetActive(true);
        Ref<ClaimHomeObject> ref(item);
        Ref<ClaimHomeHandler> self(this);
        // Items pop up together but leave 200 ms apart: the third pops for 0.4 s, waits 0.4 s,
        // flies 0.5 s and runs its callback at about 1.3 s.
        flights.push_back(item->PlayAnim(target, static_cast<int>(i) * 200, [self, ref, scaleTarget] {
            if (scaleTarget && self) self->ActionClaim();
            if (ref) ref->Owner().SetActive(false);
        }));
    }
    co_await WhenAll(std::move(flights));
}

Task<> ClaimHomeHandler::ShowText() {
    if (!canvasGroup || !amountClaim) co_return;
    CanvasGroup* group = canvasGroup.Get();
    group->alpha = 1;
    amountClaim->Tf().SetLocalScale(Vec3(0));
    // The fade starts only if the pop ran to its end; an interrupted pop ends the text here.
    if (!co_await Tween::LocalScale(amountClaim->Tf(), 1.0f, Seconds(DURATION_ALPHA)).SetEase(Ease::OutBack).Ended())
        co_return;
    co_await Tween::FromTo(1.0f, 0.0f, Seconds(DURATION_ALPHA), [group](float alpha) { group->alpha = alpha; })
        .SetLink(group->Owner())
        .Ended();
}

void ClaimHomeHandler::ActionClaim() {
    Transform* pulsed = Tf().Parent();
    if (!pulsed) return;
    // Arrivals can overlap a running pulse. Stopping it and restoring full scale keeps the next
    // pulse from starting at a shrunken size and settling there.
    _scaleAnim.Kill();
    pulsed->SetLocalScale(Vec3(1));
    _scaleAnim = Tween::LocalScale(*pulsed, 0.96f, 0.06s).SetLoops(2, LoopType::Yoyo);
}

}  // namespace lf
