/*
 * Builds the object tree of one upgrade card and ties its parts to the fields of an
 * UpgradeButtonBase component, which it hands back by reference. The button comes first, then the
 * component that suits the layout, and only then the pips, price looks and sparks, because those
 * steps need the card or its face to exist. Texts and pips sit on the button's face, while the
 * cover, arrow, glow and sparks hang on the button itself. The layout number picks the concrete
 * component, and the later casts rely on that same choice.
 */
#include "templates/screens/UpgradeCard.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/save/EnumNames.h"
#include "screens/upgrades/UpgradeButton.h"
#include "screens/widgets/SparkBurst.h"
#include "shell/ui/states/ObjectStateHandler.h"
#include "shell/ui/widgets/ButtonCustom.h"
#include "templates/sounds/GameSounds.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

constexpr Vec2 kCardSize{320, 400};
constexpr float kTapPause = 0.25f;  // seconds: upgrades are bought in quick runs of taps

// A value the switch does not name ends at the last return and gets blue, the same tone as
// FireRate.
Tone CardTone(UpgradeType type) {
    switch (type) {
        case UpgradeType::FireRate:
            return Tone::Blue;
        case UpgradeType::Damage:
            return Tone::Red;
        case UpgradeType::Revenue:
            return Tone::Green;
    }
    return Tone::Blue;
}

// The price looks of `options`: coin (0), gem (1), nothing (2), maxed (3).
void BuildOptions(UpgradeButtonBase& card, Transform& face, bool greyCoin) {
    // The position in this list is the state number given above, so the order of the emplace_back
    // calls must not change.
    std::vector<Ref<SceneObject>> looks;
    RectTransform& coin = UiNode("CoinOption", face, {280, 100}, {0, 62}, {0.5f, 0});
    card.coinText = Ref<Text>(UiText(coin, "Price", "", 56, {270, 90}));
    looks.emplace_back(coin.Owner());
    RectTransform& gem = UiNode("GemOption", face, {280, 100}, {0, 62}, {0.5f, 0});
    card.diamondText = Ref<Text>(UiText(gem, "Price", "", 56, {270, 60}, {0, 14}));
    if (greyCoin) {
        Text& grey = UiText(gem, "CoinPrice", "", 32, {270, 36}, {0, -32});
        grey.color = Color::Rgb(0xDCE6FA);
        // The cast is valid because greyCoin is true just for layout 0, where BuildUpgradeCard has
        // added an UpgradeButton.
        static_cast<UpgradeButton&>(card).coinGreyText = Ref<Text>(grey);
    }
    looks.emplace_back(gem.Owner());
    // An empty reference holds place 2, the look with no price. Without it the maxed look would
    // slide from 3 to 2.
    looks.emplace_back();
    RectTransform& maxed = UiNode("Max", face, {280, 100}, {0, 62}, {0.5f, 0});
    UiLocalizedText(maxed, "Word", "MAX", 60, {270, 90});
    looks.emplace_back(maxed.Owner());
    card.maxText = Ref<SceneObject>(maxed.Owner());
    card.options = Ref<ObjectStateHandler>(face.Owner().Add<ObjectStateHandler>(std::move(looks)));
}

// Each pass appends one entry to each of three lists, so the same index in bgUpgrade, iconUpgrade
// and levelObjects means the same pip.
void BuildPips(UpgradeButtonBase& card, Transform& face) {
    RectTransform& row = UiNode("Pips", face, {250, 26}, {0, 134}, {0.5f, 0});
    for (int i = 0; i < UpgradeButtonBase::PipCount; ++i) {
        // Pip 0 stands at -100, pip 2 at 0 and pip 4 at 100, so the row is centred for five pips.
        // With another PipCount the start has to move as well.
        RectTransform& slot = UiCard("Pip", row, {40, 22}, Tone::Navy, {-100.0f + 50.0f * i, 0});
        slot.Owner().Get<UiImage>()->cornerRadius = 11;
        slot.Owner().Get<UiImage>()->color = Color::Rgb(0x1B2A4A, 0.45f);
        card.bgUpgrade.emplace_back(*slot.Owner().Get<UiImage>());
        // The lit part is a child of its slot and has the same size, so hiding it uncovers the
        // dark slot beneath.
        RectTransform& lit = UiCard("Lit", slot, {40, 22}, Tone::Gold);
        lit.Owner().Get<UiImage>()->cornerRadius = 11;
        card.iconUpgrade.emplace_back(*lit.Owner().Get<UiImage>());
        card.levelObjects.emplace_back(lit.Owner());
    }
}

// Sparks that burst from the card's middle after an upgrade; hidden until then.
SparkBurst& BuildSparks(Transform& card) {
    RectTransform& burst = UiNode("Sparks", card, {0, 0});
    auto& sparks = burst.Owner().Add<SparkBurst>();
    for (int i = 0; i < 6; ++i) {
        Text& spark = UiText(burst, "Spark", "\u2728", 56, {80, 80});
        // The sparks lie over the button, so they must not catch the next tap of a quick run.
        spark.raycastTarget = false;
        spark.Owner().SetActive(false);
        sparks.sparks.emplace_back(spark);
    }
    return sparks;
}

}  // namespace

// Layout 0 makes an UpgradeButton, and any other number an UpgradeButton_v2 that keeps the number
// as its version. The returned card belongs to the new button's object and lives no longer than
// it.
UpgradeButtonBase& BuildUpgradeCard(Transform& parent, UpgradeType type, int layout, float x) {
    // A type without a name gives "UpgradeNone" instead of failing.
    const std::string name = "Upgrade" + std::string(EnumName(type).value_or("None"));
    Button& button = UiButton(parent, name, "", CardTone(type), {x, 0}, kCardSize);
    button.Owner().Get<ButtonCustom>()->timeDelay = kTapPause;
    Text& unused = ButtonLabel(button);
    // The card has its own title and price texts, so the label that came with the button is hidden
    // rather than filled.
    unused.Owner().SetActive(false);
    Transform& face = button.targetGraphic->Owner().Tf();
    UpgradeButtonBase* card = nullptr;
    if (layout == 0) {
        card = &button.Owner().Add<UpgradeButton>();
    } else {
        auto& later = button.Owner().Add<UpgradeButton_v2>();
        later.version = layout;
        card = &later;
    }
    card->type = type;
    card->bg = Ref<UiImage>(*static_cast<UiImage*>(button.targetGraphic.Get()));
    card->title = Ref<Text>(UiText(face, "Title", "", 44, {290, 56}, {0, -40}, {0.5f, 1}));
    const bool revenue = type == UpgradeType::Revenue;
    // On a revenue card the icon moves 55 to the left to make room for the multiplier at 70 on the
    // right. The other cards keep it in the middle.
    card->icon = Ref<Text>(
        UiText(face, "Icon", "", layout == 0 ? 84 : 96, {150, 110}, {revenue ? -55.0f : 0.0f, -128}, {0.5f, 1}));
    card->levelText = Ref<Text>(UiText(face, "Level", "", 38, {200, 44}, {0, 172}, {0.5f, 0}));
    // The same text is held twice: levelText to write it, upgradeText to show or hide its object.
    card->upgradeText = Ref<SceneObject>(card->levelText->Owner());
    if (revenue) {
        Text& multiplier = UiText(face, "Multiplier", "", 48, {150, 70}, {70, -128}, {0.5f, 1});
        multiplier.color = ToneColor(Tone::Gold);
        card->revenueText = Ref<Text>(multiplier);
    }
    BuildPips(*card, face);
    BuildOptions(*card, face, layout == 0);
    // Added after the face, the cover is drawn over it. It takes no raycasts, so a covered card
    // still gets its taps.
    RectTransform& cover = UiCard("Cover", button.Owner().Tf(), kCardSize, Tone::Navy);
    cover.Owner().Get<UiImage>()->color = Color::Rgb(0x1B2A4A, 0.45f);
    cover.Owner().Get<UiImage>()->raycastTarget = false;
    RectTransform& arrow = UiNode("Arrow", button.Owner().Tf(), {120, 90}, {0, 40}, {0.5f, 1});
    UiText(arrow, "Glyph", "<sprite=4>", 80, {120, 90});
    // This is the image on the button's own object, not the targetGraphic that went into card->bg.
    UiImage& lip = *button.Owner().Get<UiImage>();
    if (layout == 0) {
        auto* first = static_cast<UpgradeButton*>(card);
        first->coinCover = Ref<SceneObject>(cover.Owner());
        first->bgButtons.emplace_back(lip);
    } else {
        auto* later = static_cast<UpgradeButton_v2*>(card);
        later->mainCover = Ref<SceneObject>(cover.Owner());
        later->bgButton = Ref<UiImage>(lip);
        RectTransform& glow = UiCard("Glow", button.Owner().Tf(), kCardSize + Vec2(24, 24), Tone::Gold);
        glow.Owner().Get<UiImage>()->color = Color::Rgb(0xFFC233, 0.35f);
        glow.Owner().Get<UiImage>()->raycastTarget = false;
        // The glow is 344 by 424, 12 wider than the card on each side. As the first sibling it is
        // drawn behind the face, so just its rim shows.
        glow.SetAsFirstSibling();
        later->glow = Ref<SceneObject>(glow.Owner());
    }
    card->arrowObject = Ref<SceneObject>(arrow.Owner());
    card->soundUp = GameSounds::Coin();
    card->effect = Ref<SparkBurst>(BuildSparks(button.Owner().Tf()));
    button.onClick.Connect<UpgradeButtonBase>(card, &UpgradeButtonBase::OnUpgradeButtonClicked);
    return *card;
}

}  // namespace lf
