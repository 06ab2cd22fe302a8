/*
 * Shows a running sum of counter changes as floating text. The first change activates the object
 * and starts Run, which moves and fades the text in, idles, fades it out and deactivates the
 * object again. Later changes raise the sum, restart the idle time and may shake the text.
 * Disabling cancels the whole sequence through one cancellation source.
 */
#include "screens/currency/CurrencyPurchaseLog.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/utils/ScriptExtension.h"
#include "level/obstacles/CoinFormat.h"

namespace lf {
namespace {

enum Target { MoveY = 0, AlphaIn = 1, AlphaOut = 2 };

}  // namespace

RectTransform& CurrencyPurchaseLog::Rect() { return static_cast<RectTransform&>(Owner().Tf()); }

// Disabling cancelled the previous source for good, so every showing needs a new one.
void CurrencyPurchaseLog::OnEnable() { _cancellation = CancellationSource(); }

void CurrencyPurchaseLog::OnDisable() {
    _cancellation.Cancel();
    // The sum belongs to one showing; the next starts from zero.
    _total = BigInt(0);
}

void CurrencyPurchaseLog::SetUp(ResourceType, const BigInt& value) {
    _total += value;
    if (_valueText)
        _valueText->SetText(_total.Sign() > 0 ? ADD + Coin::FormatValue(_total) : Coin::FormatValue(_total));
    const double now = Time::TimeSinceStart();
    _waitTime = now;
    if (!Owner().ActiveSelf()) {
        Owner().Tf().SetLocalPosition(Vec3(0));
        // Activation comes before Run, because enabling replaces the cancellation source whose
        // token the steps of Run take.
        Owner().SetActive(true);
        Run().Forget();
        return;
    }
    // With changes at 1.00, 1.04 and 1.07 seconds, the first and third shake: the second comes
    // 0.04 after the last shake and does not move _last.
    if (now - _last > ShakeGap) {
        _last = now;
        ScriptExtension::Shake(Ref<RectTransform>(Rect()), 0.05f, 0.01f, 4, Rect().AnchoredPosition(),
                               _cancellation.Token())
            .Forget();
    }
}

Task<> CurrencyPurchaseLog::Run() {
    try {
        co_await Show();
    } catch (const OperationCanceled&) {
        co_return;  // disabled meanwhile
    }
    Owner().SetActive(false);
}

Task<> CurrencyPurchaseLog::Show() {
    Task<> move = Move();
    Task<> fade = FadeIn();
    co_await move;
    co_await fade;
    const CancellationToken token = _cancellation.Token();
    while (Time::TimeSinceStart() - _waitTime < _idleTime) co_await NextFrame(token);
    co_await FadeOut();
}

Task<> CurrencyPurchaseLog::Move() { return Follow(&_moveCurve, MoveY); }
Task<> CurrencyPurchaseLog::FadeIn() { return Follow(&_fadeCurve, AlphaIn); }
Task<> CurrencyPurchaseLog::FadeOut() { return Follow(&_fadeOutCurve, AlphaOut); }

Task<> CurrencyPurchaseLog::Follow(const Curve* curve, int target) {
    const CancellationToken token = _cancellation.Token();
    const float end = curve->EndTime();
    for (float t = 0; t < end;) {
        // Time advances before the curve is read, so the last step lands on or past the curve's
        // end.
        t += Time::FixedDeltaTime() * _speed;
        const float value = curve->Evaluate(t);
        if (target == MoveY)
            Rect().SetAnchoredPosition({Rect().AnchoredPosition().x, value});
        else
            SetAlpha(value);
        co_await NextPhysicsStep();
        // The physics wait takes no token, so cancellation is checked by hand after it; the
        // exception passes through Show and ends quietly in Run.
        if (token.IsCancelled()) throw OperationCanceled();
    }
}

void CurrencyPurchaseLog::SetAlpha(float alpha) {
    if (!_valueText) return;
    Color color = _valueText->color;
    color.a = alpha;
    _valueText->color = color;
}

}  // namespace lf
