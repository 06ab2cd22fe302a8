/*
 * The look of an upgrade button is rebuilt from one level number: prices and currency are worked
 * out first, then the pips, the cover, the arrow and the maxed look follow from them. Init reads
 * the saved level and resets the gem price and the count of coin upgrades; a purchase saves the
 * new level, pays, and rebuilds through SetData. The base class holds this flow, and the two
 * layouts fill in icons, colours, cover and glow through virtual methods.
 */
#include "screens/upgrades/UpgradeButton.h"

#include <algorithm>
#include <cctype>

#include "engine/data/Assets.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/save/EnumNames.h"
#include "foundation/save/SavePackage.h"
#include "level/obstacles/CoinFormat.h"
#include "meta/rewards/PurchaseHandler.h"
#include "run/flow/MainController.h"
#include "screens/ScreenHelpers.h"
#include "screens/upgrades/UpgradeDefineSO.h"
#include "screens/widgets/SparkBurst.h"
#include "shell/audio/SoundManager.h"
#include "shell/ui/states/ObjectStateHandler.h"

namespace lf {
namespace {

// Used for the purchase label; a type without a name gives "none". The unsigned char parameter
// matters, as tolower is undefined for negative values.
std::string LowerName(UpgradeType type) {
    std::string name(EnumName(type).value_or("None"));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

}  // namespace

// Loaded on first use and then kept. A null result is not remembered, so the next call tries
// again; callers have to handle null.
const UpgradeDefineSO* UpgradeButtonBase::Define() {
    if (!_upgradeDefine) _upgradeDefine = Assets::Load<UpgradeDefineSO>(UpgradeDefineSO::AssetKey(type));
    return _upgradeDefine;
}

void UpgradeButtonBase::Init(std::function<void()> onUpgrade) {
    _onUpgrade = std::move(onUpgrade);
    _countUpgradeCoin = 0;
    // RefreshPrices adds 1 before it shows the price, so the first gem price is 1.
    _priceDiamondUpgrade = BigInt(0);
    LevelSetUp(SavePackage::Default().upgradeData->Get(type, 0), true);
}

void UpgradeButtonBase::SetData(int32_t level) { LevelSetUp(level, false); }

// The order counts. The maxed look is undone first, so that SetMaxState can put it back at the
// end, and RefreshPrices must run before SetCoverCoinButton, which reads the price and the
// currency choice it sets. `full` adds the title and backgrounds, which do not change with the
// level.
void UpgradeButtonBase::LevelSetUp(int32_t level, bool full) {
    _currentLevel = level;
    if (full) {
        SetTitleText();
        ApplyBackgrounds();
    }
    SetShown(maxText, false);
    SetShown(upgradeText, true);
    ApplyIcon();
    SetLabel(levelText, LevelLabel(_currentLevel));
    RefreshPrices();
    SetActiveLevelObjects();
    SetCoverCoinButton();
    if (full) SetMaxState();
}

void UpgradeButtonBase::SetTitleText() {
    if (const UpgradeDefineSO* define = Define()) SetLabel(title, Localization::Current().Lookup(define->title));
}

// Not a plain redraw: each call also raises the gem price by 1, so call it once per level change.
// After Init the price is 1, after one gem upgrade 2, after two 3; a coin upgrade brings it back
// to 1.
void UpgradeButtonBase::RefreshPrices() {
    const UpgradeDefineSO* define = Define();
    _priceCoinUpgrade = define ? define->GetPriceInLevel(_currentLevel) : BigInt(0);
    _priceDiamondUpgrade += BigInt(1);
    const std::string coinPrice = Coin::FormatValue(_priceCoinUpgrade);
    SetLabel(coinText, COIN_PRE + coinPrice);
    SetGreyCoinText(coinPrice);
    SetLabel(diamondText, DIAMOND_PRE + Coin::FormatValue(_priceDiamondUpgrade));
    if (revenueText) {
        revenueText->SetText(GetRevenueText());
        revenueText->Owner().SetActive(type == UpgradeType::Revenue);
    }
    const BigInt balance = SavePackage::Default().resourceData->Get(ResourceData::GameplayCoinType());
    // Gems are offered only after a coin upgrade since Init. With 40 coins and a price of 50, the
    // button keeps the coin price, covered, while the count is 0, and switches to gems once it is
    // 1.
    _coinOption = balance >= _priceCoinUpgrade || _countUpgradeCoin == 0;
    if (options) options->SetState(_coinOption ? CoinOption : GemOption);
    SetHighlight(balance >= _priceCoinUpgrade && _coinOption);
}

void UpgradeButtonBase::SetActiveLevelObjects() {
    SetLabel(levelText, LevelLabel(_currentLevel));
    const int32_t rest = _currentLevel % PipCount;
    // A full row shows as full instead of empty: level 0 lights none, 3 lights three, 5 lights
    // five and 6 lights one.
    const int32_t lit = rest == 0 && _currentLevel > 0 ? PipCount : rest;
    for (size_t i = 0; i < levelObjects.size(); ++i) SetShown(levelObjects[i], static_cast<int32_t>(i) < lit);
}

// Compares the balance afresh but keeps the currency choice of the last RefreshPrices, so calling
// it after a change of balance updates the cover and arrow without raising the gem price.
void UpgradeButtonBase::SetCoverCoinButton() {
    const UpgradeDefineSO* define = Define();
    if (define && _currentLevel >= define->maxLevel) {
        SetMaxState();
        return;
    }
    SceneObject* cover = Cover();
    if (!_coinOption) {
        if (cover) cover->SetActive(false);
        SetHighlight(false);
        return;
    }
    const BigInt balance = SavePackage::Default().resourceData->Get(ResourceData::GameplayCoinType());
    if (cover) cover->SetActive(_priceCoinUpgrade > balance);
    SetHighlight(_priceCoinUpgrade <= balance);
}

// Does nothing below the maximum level or without a define, so it can be called after any change.
void UpgradeButtonBase::SetMaxState() {
    const UpgradeDefineSO* define = Define();
    if (!define || _currentLevel < define->maxLevel) return;
    SetHighlight(false);
    if (SceneObject* cover = Cover()) cover->SetActive(false);
    SetShown(upgradeText, false);
    if (options) options->SetState(MaxedLook);
    SetShown(maxText, true);
}

void UpgradeButtonBase::SetHighlight(bool on) { SetShown(arrowObject, on); }

std::string UpgradeButtonBase::GetRevenueText() const { return RevenueMultiplierText(RevenueMultiplierTenths()); }

bool UpgradeButtonBase::CanUpgrade() const {
    return PurchaseHandler::IsValid(ResourceData::GameplayCoinType(), _priceCoinUpgrade);
}

// Each check that refuses the tap comes before the first change, so a refused tap leaves prices,
// count and level as they were.
void UpgradeButtonBase::OnUpgradeButtonClicked() {
    const UpgradeDefineSO* define = Define();
    if (MainController::InEndlessMode() && type != UpgradeType::Revenue) return;
    if (define && _currentLevel >= define->maxLevel) return;
    ResourceType currency = ResourceData::GameplayCoinType();
    BigInt price;
    if (_coinOption) {
        if (!PurchaseHandler::IsValid(currency, _priceCoinUpgrade)) return;
        price = _priceCoinUpgrade;
        // The refresh in SetData adds 1, so a run of gem upgrades starts again at 1.
        _priceDiamondUpgrade = BigInt(0);
        ++_countUpgradeCoin;
    } else {
        currency = ResourceType::DiamondToken;
        if (!PurchaseHandler::IsValid(currency, _priceDiamondUpgrade)) return;
        price = _priceDiamondUpgrade;
    }
    // Raised before the purchase so that its label names the level being bought: FireRate going
    // from 4 to 5 gives "upgrade_firerate_level_5".
    ++_currentLevel;
    // The level is saved before the currency is spent.
    SavePackage::Default().upgradeData->Add(type, 1, 0);
    PurchaseHandler::Purchase(currency, price, true, "upgrade",
                              "upgrade_" + LowerName(type) + "_level_" + std::to_string(_currentLevel), "upgrade");
    SetData(_currentLevel);
    // Called after the level is saved and the button redrawn, so the listener finds the new level
    // in both.
    if (_onUpgrade) _onUpgrade();
    SetMaxState();
    if (SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(soundUp, 1.0f);
    if (effect) effect->Play();
    Pop();
}

// The button swells to 1.08 and settles back at 1, 0.14 s in all. Both tweens are linked to the
// owner, because the completion step uses its transform.
void UpgradeButtonBase::Pop() {
    Transform& self = Owner().Tf();
    Tween::LocalScale(self, 1.08f, 0.06s).SetLink(Owner()).OnComplete([&self] {
        Tween::LocalScale(self, 1.0f, 0.08s).SetLink(self.Owner());
    });
}

void UpgradeButton::ApplyIcon() {
    if (const UpgradeDefineSO* define = Define(); define && icon) icon->SetText(define->GetSpriteLevel(CurrentLevel()));
}

void UpgradeButton::ApplyBackgrounds() {
    const UpgradeDefineSO* define = Define();
    if (!define) return;
    if (bg) bg->color = define->bg;
    for (const Ref<UiImage>& image : bgButtons)
        if (image) image->color = define->bgButton;
    for (const Ref<UiImage>& image : bgUpgrade)
        if (image) image->color = define->bgLevel;
    for (const Ref<UiImage>& image : iconUpgrade)
        if (image) image->color = define->spriteLevel;
}

// Gets the bare price, since this label puts its own grey sprite in front instead of the coin one.
void UpgradeButton::SetGreyCoinText(const std::string& formattedPrice) {
    SetLabel(coinGreyText, DIAMOND_GREY_PRE + formattedPrice);
}

void UpgradeButton_v2::ApplyIcon() {
    if (const UpgradeDefineSO* define = Define(); define && icon) icon->SetText(define->GetIconVersion(version));
}

void UpgradeButton_v2::ApplyBackgrounds() {
    const UpgradeDefineSO* define = Define();
    if (!define) return;
    if (bg) bg->color = define->GetBgVersion(version);
    if (bgButton) bgButton->color = define->GetBgButton(version);
    for (const Ref<UiImage>& image : bgUpgrade)
        if (image) image->color = define->GetBgLevel(version);
    for (const Ref<UiImage>& image : iconUpgrade)
        if (image) image->color = define->GetIconLevel(version);
}

// The base flow calls this virtually, so the glow goes out with the arrow for the gem price and
// the maxed look too.
void UpgradeButton_v2::SetHighlight(bool on) {
    UpgradeButtonBase::SetHighlight(on);
    if (glow) glow->SetActive(on);
}

}  // namespace lf
