// The life pop-ups: a row of hearts, the refill of every life for coins beside one life for a video, and a way
// out. The more-lives pop-up and the out-of-lives one share the layout and differ in their title.
#include <algorithm>
#include <string>

#include "engine/data/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/lives/LifeManager.h"
#include "screens/PanelKeys.h"
#include "screens/fail/MoreLifePanel.h"
#include "screens/fail/OutOfLifePanel.h"
#include "shell/ui/states/ImageStateHandler.h"
#include "templates/screens/ScreenLayouts.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

constexpr int kShippedHearts = 5, kMostHearts = 10;
constexpr float kHeartRow = 720;  // canvas units the hearts share

// As many hearts as a player can hold; the shipped count before the life manager has its configuration.
int HeartCount() {
    const LifeManager* lives = LifeManager::Current();
    const int max = lives && lives->MaxLife() > 0 ? lives->MaxLife() : kShippedHearts;
    return std::min(max, kMostHearts);
}

void BuildHearts(LifePanel& panel, Transform& body) {
    const int count = HeartCount();
    const float step = std::min(140.0f, kHeartRow / static_cast<float>(count));
    const float side = step * 0.86f;
    RectTransform& row = UiNode("Hearts", body, {kHeartRow, 140}, {0, 250});
    const SpritePtr* heart = Assets::Load<SpritePtr>("heart_big");
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step;
        RectTransform& cell = UiNode("Heart" + std::to_string(i + 1), row, {side, side}, {x, 0});
        auto& image = cell.Owner().Add<UiImage>();
        if (heart) image.SetSprite(*heart);
        image.preserveAspect = true;
        image.raycastTarget = false;
        // A life that is not there is a grey ghost of the heart.
        panel.imageStateHandlers.emplace_back(cell.Owner().Add<ImageStateHandler>(
            std::vector<SpritePtr>{}, std::vector<Color>{Color{0.32f, 0.36f, 0.46f, 0.45f}, Color{}}));
    }
}

Button& OfferButton(Transform& body, const std::string& name, Tone tone, float x) {
    Button& button = UiButton(body, name, "", tone, {x, -70}, {340, 210});
    ButtonLabel(button).Owner().SetActive(false);
    return button;
}

// The dialog's body, for the way out.
RectTransform& BuildLifePanel(LifePanel& panel, SceneObject& root, const std::string& title) {
    RectTransform& body = UiDialog(root, title, {860, 960});
    BuildHearts(panel, body);
    UiLocalizedText(body, "Hint", "Refill your lives and keep playing!", 48, {740, 130}, {0, 120});

    Button& refill = OfferButton(body, "Refill", Tone::Blue, -190);
    Transform& refillFace = refill.targetGraphic->Owner().Tf();
    UiLocalizedText(refillFace, "Word", "Refill", 56, {300, 80}, {0, 40});
    UiText(refillFace, "Coin", "<sprite=0>", 52, {70, 70}, {-60, -45});
    Text& price = UiText(refillFace, "Price", "0", 52, {170, 70}, {65, -45});
    price.alignment = Alignment::MiddleLeft;
    panel.refillPriceText = Ref<Text>(price);
    refill.onClick.Connect<LifePanel>(&panel, &LifePanel::OnRefillButtonClicked);

    Button& video = OfferButton(body, "WatchAd", Tone::Gold, 190);
    Transform& videoFace = video.targetGraphic->Owner().Tf();
    UiText(videoFace, "Glyph", "\U0001F3AC", 64, {300, 80}, {0, 40});
    UiText(videoFace, "Life", "+1 \u2764\uFE0F", 56, {300, 70}, {0, -45});
    video.onClick.Connect<LifePanel>(&panel, &LifePanel::OnAdButtonClicked);
    return body;
}

void BuildMoreLifePanel(SceneObject& root) {
    auto& panel = root.Add<MoreLifePanel>();
    RectTransform& body = BuildLifePanel(panel, root, "More lives");
    UiButton(body, "Close", "No, thanks", Tone::Blue, {0, -280}, {420, 130})
        .onClick.Connect<Panel>(&panel, &Panel::Close);
}

void BuildOutOfLifePanel(SceneObject& root) {
    auto& panel = root.Add<OutOfLifePanel>();
    RectTransform& body = BuildLifePanel(panel, root, "Out of lives");
    UiButton(body, "Close", "No, thanks", Tone::Blue, {0, -280}, {420, 130})
        .onClick.Connect<OutOfLifePanel>(&panel, &OutOfLifePanel::OnCloseButtonClicked);
}

}  // namespace

void RegisterLifeLayouts() {
    RegisterPanelTemplate(PanelKeys::MoreLife, BuildMoreLifePanel);
    RegisterPanelTemplate(OutOfLifeTemplate, BuildOutOfLifePanel);
}

}  // namespace lf
