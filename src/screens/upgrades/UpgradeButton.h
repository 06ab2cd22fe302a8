#pragma once
// An upgrade button of the main game panel, in its two layouts: the coin price of the next level, or, once a
// coin upgrade was bought and the coins run short, a gem price that rises with each gem upgrade in a row; the
// level pips, the cover while coins are short, the arrow at an affordable upgrade, and the maxed look.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/data/BigInt.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "foundation/save/UpgradeType.h"

namespace lf {

class ObjectStateHandler;
class SparkBurst;
class Text;
class UiImage;
class UpgradeDefineSO;

class UpgradeButtonBase : public Component {
public:
    static constexpr const char* COIN_PRE = "<sprite=0> ";
    static constexpr const char* DIAMOND_PRE = "<sprite=1> ";
    static constexpr const char* DIAMOND_GREY_PRE = "<sprite=2> ";
    static constexpr int PipCount = 5;
    // States of `options`.
    static constexpr int CoinOption = 0, GemOption = 1, MaxedLook = 3;

    UpgradeType type = UpgradeType::FireRate;
    Ref<Text> icon, levelText, coinText, diamondText, revenueText, title;
    Ref<ObjectStateHandler> options;
    std::vector<Ref<SceneObject>> levelObjects;
    std::vector<Ref<UiImage>> bgUpgrade, iconUpgrade;
    Ref<UiImage> bg;
    Ref<SceneObject> upgradeText, maxText, arrowObject;
    AudioClipPtr soundUp;
    Ref<SparkBurst> effect;  // played after each upgrade

    void Init(std::function<void()> onUpgrade);
    void SetData(int32_t level);
    void OnUpgradeButtonClicked();
    void SetCoverCoinButton();
    void SetMaxState();
    void SetActiveLevelObjects();
    std::string GetRevenueText() const;
    bool CanUpgrade() const;
    void SetTitleText();

    const BigInt& PriceCoinUpgrade() const { return _priceCoinUpgrade; }
    const BigInt& PriceDiamondUpgrade() const { return _priceDiamondUpgrade; }
    bool CoinOptionOn() const { return _coinOption; }
    int32_t CurrentLevel() const { return _currentLevel; }

protected:
    // What the two layouts do differently.
    virtual std::string LevelLabel(int32_t level) const = 0;
    virtual void ApplyIcon() = 0;
    virtual void ApplyBackgrounds() = 0;
    virtual void SetGreyCoinText(const std::string& formattedPrice) { (void)formattedPrice; }
    virtual SceneObject* Cover() const = 0;
    virtual void SetHighlight(bool on);

    const UpgradeDefineSO* Define();

    const UpgradeDefineSO* _upgradeDefine = nullptr;

private:
    void LevelSetUp(int32_t level, bool full);
    void RefreshPrices();
    void Pop();

    BigInt _priceCoinUpgrade;
    BigInt _priceDiamondUpgrade;
    bool _coinOption = true;
    int32_t _currentLevel = 0;
    int32_t _countUpgradeCoin = 0;
    std::function<void()> _onUpgrade;
};

// The first layout: the level number, an icon per level and a grey coin price under the gem price.
class UpgradeButton : public UpgradeButtonBase {
public:
    Ref<Text> coinGreyText;
    Ref<SceneObject> coinCover;
    std::vector<Ref<UiImage>> bgButtons;  // each takes the define's button colour

protected:
    std::string LevelLabel(int32_t level) const override { return std::to_string(level); }
    void ApplyIcon() override;
    void ApplyBackgrounds() override;
    void SetGreyCoinText(const std::string& formattedPrice) override;
    SceneObject* Cover() const override { return coinCover.Get(); }
};

// The later layouts: "L.v" and the level, one icon by `version`, and a glow beside the arrow.
class UpgradeButton_v2 : public UpgradeButtonBase {
public:
    int version = 2;
    Ref<SceneObject> mainCover, glow;
    Ref<UiImage> bgButton;  // takes the button colour of `version`

protected:
    std::string LevelLabel(int32_t level) const override { return "L.v " + std::to_string(level); }
    void ApplyIcon() override;
    void ApplyBackgrounds() override;
    SceneObject* Cover() const override { return mainCover.Get(); }
    void SetHighlight(bool on) override;
};

}  // namespace lf
