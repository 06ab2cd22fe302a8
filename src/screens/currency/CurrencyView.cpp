/*
 * Keeps a counter's label in step with the displayed balance. Wallet updates only add to a pending
 * change and set a dirty flag; LateUpdate then draws the result, passes the summed change to the
 * gain text and pops the counter. Enabling subscribes and draws at once, while disabling or
 * destruction goes through Stop, which drops pending work.
 */
#include "screens/currency/CurrencyView.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavePackage.h"
#include "level/obstacles/CoinFormat.h"
#include "screens/currency/CurrencyPurchaseLog.h"

namespace lf {

ResourceType CurrencyView::DisplayType() const {
    return type == ResourceType::CoinToken ? ResourceData::GameplayCoinType() : type;
}

BigInt CurrencyView::ShownBalance() const {
    return SavePackage::Default().resourceData->GetDisplayValue(DisplayType());
}

void CurrencyView::OnEnable() {
    _displayDirty = false;
    _pendingChange = BigInt(0);
    _hasDisplayedValue = false;
    if (!_subscribed) {
        SavePackage::Default().resourceData->onUpdated.Connect<CurrencyView>(this, &CurrencyView::OnUpdated);
        _subscribed = true;
    }
    _lastDisplayType = DisplayType();
    // A zero change marks the display dirty without feeding the gain text, so the balance appears
    // at once even though nothing was gained.
    OnUpdated(_lastDisplayType, BigInt(0));
    RefreshDisplay();
    currencyPurchaseLog = Ref<CurrencyPurchaseLog>(Owner().GetInChildren<CurrencyPurchaseLog>(true));
    _anim = false;
}

void CurrencyView::OnUpdated(ResourceType changed, const BigInt& change) {
    if (changed != DisplayType()) return;
    // Changes of +5 and -2 before the next refresh show as a single +3.
    _pendingChange += change;
    _displayDirty = true;
    const bool empty = ShownBalance().Sign() == 0;
    if (_showAddObjWhenEmpty) SetAddActive(empty);
    // Hiding ends in Stop, which also drops the subscription, so a later gain does not bring the
    // object back by itself.
    if (disableIfEmpty && empty) Owner().SetActive(false);
}

void CurrencyView::LateUpdate() {
    // The displayed resource can switch while the counter is visible. The old resource's pending
    // change is dropped, so it is not shown as a gain of the new one.
    if (DisplayType() != _lastDisplayType) {
        _lastDisplayType = DisplayType();
        _hasDisplayedValue = false;
        _pendingChange = BigInt(0);
        OnUpdated(_lastDisplayType, BigInt(0));
    }
    if (_displayDirty) RefreshDisplay();
}

void CurrencyView::RefreshDisplay() {
    if (!_displayDirty) return;
    const BigInt change = _pendingChange;
    _displayDirty = false;
    _pendingChange = BigInt(0);
    const BigInt shown = ShownBalance();
    // Balance and label are compared separately, since two balances can share one shortened label
    // and the text then needs no new layout.
    if (!_hasDisplayedValue || shown != _displayedValue) {
        _displayedValue = shown;
        _hasDisplayedValue = true;
        const std::string label = Coin::FormatValue(shown);
        if (text && text->GetText() != label) text->SetText(label);
    }
    UpdatePurchaseLog(change);
    Pop();
}

void CurrencyView::UpdatePurchaseLog(const BigInt& change) {
    // Changes that cancel out, such as +5 and -5, show no gain text, though the counter still
    // pops.
    if (currencyPurchaseLog && change.Sign() != 0) currencyPurchaseLog->SetUp(type, change);
}

void CurrencyView::Pop() {
    // An update during a running pop does not restart it; the flag clears after both tweens, about
    // 0.13 seconds in total.
    if (_anim) return;
    _anim = true;
    Transform& self = Owner().Tf();
    Tween::LocalScale(self, PopScale, 0.08s).SetLink(Owner()).OnComplete([this, &self] {
        Tween::LocalScale(self, 1.0f, 0.05s).SetLink(Owner()).OnComplete([this] { _anim = false; });
    });
}

void CurrencyView::SetAddActive(bool active) {
    if (!_addObj) return;
    _addObj->SetActive(active);
    // Unless both may show together, the add object and the amount replace each other.
    if (!_showAddObjAndAmount && amountViewObj) amountViewObj->SetActive(!active);
}

void CurrencyView::Stop() {
    _displayDirty = false;
    _pendingChange = BigInt(0);
    // Stop also runs on destruction, when the player data may no longer be there; the save is
    // touched only while its manager reports ready.
    if (_subscribed && PlayerDataManager::HasInstance() && PlayerDataManager::Instance().IsReady())
        SavePackage::Default().resourceData->onUpdated.Disconnect<CurrencyView>(this, &CurrencyView::OnUpdated);
    _subscribed = false;
    if (currencyPurchaseLog) currencyPurchaseLog->Owner().SetActive(false);
    _anim = false;
}

void CurrencyView::OnDisable() { Stop(); }

void CurrencyView::OnDestroy() { Stop(); }

}  // namespace lf
