#pragma once
// The counter of one resource on a screen: follows the wallet, collects the frame's changes and shows them once
// per frame with a short pop, and feeds the floating gain text when it has one. A coin counter shows the endless
// coins in endless mode.
#include "engine/core/Ref.h"
#include "engine/data/BigInt.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "foundation/save/ResourceType.h"

namespace lf {

class CurrencyPurchaseLog;
class Text;

class CurrencyView : public Component {
public:
    static constexpr float PopScale = 1.15f;

    ResourceType type = ResourceType::CoinToken;
    Ref<Text> text;
    Ref<SceneObject> _addObj;
    bool _showAddObjWhenEmpty = false;
    bool _showAddObjAndAmount = true;
    Ref<SceneObject> amountViewObj;
    bool disableIfEmpty = false;

    virtual void OnUpdated(ResourceType changed, const BigInt& change);
    virtual void UpdatePurchaseLog(const BigInt& change);
    void SetAddActive(bool active);
    void RefreshDisplay();

    ResourceType DisplayType() const;
    const BigInt& DisplayedValue() const { return _displayedValue; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    BigInt ShownBalance() const;
    void Stop();
    void Pop();

    ResourceType _lastDisplayType = ResourceType::CoinToken;
    Ref<CurrencyPurchaseLog> currencyPurchaseLog;
    bool _displayDirty = false;
    BigInt _pendingChange;
    BigInt _displayedValue;
    bool _hasDisplayedValue = false;
    bool _anim = false;
    bool _subscribed = false;
};

}  // namespace lf
