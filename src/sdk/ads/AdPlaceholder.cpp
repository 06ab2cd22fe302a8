/*
 * Builds the ad covers and banner strips from plain UI nodes, each under its own canvas root that
 * outlives scene loads. A full-screen cover carries the component that counts down in `Update`.
 * The end of the countdown and the close button both lead to `Finish`, which removes the whole
 * root and reports the outcome once.
 */
#include "sdk/ads/AdPlaceholder.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace lf {
namespace {

constexpr Color kCover = Color::Rgb(0x101820);
constexpr Color kStripe = Color::Rgb(0xFFC233);
constexpr Color kCard = Color::Rgb(0x24344F);
constexpr Color kClose = Color::Rgb(0xF4F7FF);
constexpr Color kInk = Color::Rgb(0x1B2A4A);

// The size is added to the span between the anchors: with anchors {0, 0} and {1, 1}, size {0, 0}
// fills the parent and {-24, -24} is 24 units smaller each way. With equal anchors it is the full
// size.
RectTransform& Node(const std::string& name, Transform& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                    Vec2 size) {
    auto& rect = static_cast<RectTransform&>(SceneObject::CreateWith<RectTransform>(name, &parent).Tf());
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

UiImage& Paint(RectTransform& rect, Color color, float radius = 0) {
    auto& image = rect.Owner().Add<UiImage>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

Text& Label(Transform& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text,
            float fontSize, Color color = Color::Rgb(0xFFFFFF)) {
    RectTransform& rect = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto& label = rect.Owner().Add<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.color = color;
    if (color == kInk) label.outlineWidth = 0;  // dark text on a light ground needs no outline
    label.raycastTarget = false;
    return label;
}

// A root with a canvas above everything, kept across scene loads.
RectTransform& OverlayCanvas(const std::string& name) {
    SceneObject& root = SceneObject::CreateWith<RectTransform>(name);
    root.Add<Canvas>().SetSortOrder(AdPlaceholder::kCanvasOrder);
    root.KeepAcrossLoads();
    return static_cast<RectTransform&>(root.Tf());
}

}  // namespace

// `onClosed` must not be empty, because `Finish` takes an empty callback to mean that the ad is
// already closed.
AdPlaceholder& AdPlaceholder::ShowFullScreen(const std::string& kind, bool rewarded,
                                             std::function<void(bool finished)> onClosed) {
    RectTransform& canvas = OverlayCanvas("AdPlaceholder");
    RectTransform& cover = Node("Cover", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Paint(cover, kCover);  // catches every tap meant for the game below
    RectTransform& band = Node("Band", cover, {0, 1}, {1, 1}, {0, -40}, {0, 80});
    Paint(band, kStripe);
    Label(band, "Notice", {0, 0}, {1000, 70}, "TEST AD - NOT A REAL ADVERTISEMENT", 36, kInk);

    RectTransform& card = Node("Card", cover, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {860, 760});
    Paint(card, kCard, 48);
    Label(card, "Kind", {0, 250}, {800, 110}, kind, 84);
    Label(card, "Note", {0, 110}, {780, 150}, "Stand-in of the ad service.\nNothing is shown or sent.", 46);
    auto& placeholder = cover.Owner().Add<AdPlaceholder>();
    placeholder._countdown = &Label(card, "Countdown", {0, -120}, {800, 200}, "", 72, kStripe);
    placeholder._rewarded = rewarded;
    placeholder._onClosed = std::move(onClosed);
    // Needs `_countdown` and `_rewarded` set. As `_shownSeconds` starts at -1, this first call
    // always writes a text, such as "Reward in 3".
    placeholder.ShowSecondsLeft();

    RectTransform& close = Node("CloseAd", cover, {1, 1}, {1, 1}, {-170, -210}, {260, 130});
    Paint(close, kClose, 40);
    Label(close, "Label", {0, 0}, {240, 110}, "Close", 56, kInk);
    close.Owner().Add<Button>().onClick.Connect(&placeholder, &AdPlaceholder::Close);
    return placeholder;
}

// Returns the canvas root rather than the strip, so that destroying the result leaves no empty
// canvas behind.
SceneObject& AdPlaceholder::MakeBanner(const std::string& adUnitId) {
    RectTransform& canvas = OverlayCanvas("AdBanner");
    RectTransform& strip = Node("Strip", canvas, {0, 0}, {1, 0}, {0, 80}, {0, 160});
    Paint(strip, Color::Rgb(0x000000));
    RectTransform& inner = Node("Inner", strip, {0, 0}, {1, 1}, {0, 0}, {-24, -24});
    Paint(inner, kStripe, 18);
    Label(inner, "Text", {0, 0}, {1000, 110}, "TEST BANNER - stand-in of the ad service", 40, kInk);
    (void)adUnitId;
    return canvas.Owner();
}

void AdPlaceholder::Update() {
    // Once the time is used up nothing more is counted or reported.
    if (_left <= 0) return;
    _left -= Time::UnscaledDeltaTime();
    if (_left <= 0) {
        Finish(true);
        return;
    }
    ShowSecondsLeft();
}

void AdPlaceholder::ShowSecondsLeft() {
    // Rounded up, so 2.4 seconds left reads 3, and 0 is not shown while time remains. The text is
    // set only when the whole number changes.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, _left)));
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    _countdown->SetText((_rewarded ? "Reward in " : "Ends in ") + std::to_string(seconds));
}

// Closing with time left reports false, which costs the player the reward of a rewarded ad.
void AdPlaceholder::Close() { Finish(_left <= 0); }

void AdPlaceholder::Finish(bool finished) {
    // The emptied callback marks the ad as closed, so a second call does nothing.
    if (!_onClosed) return;
    // Moved to a local so that the call below does not depend on this component, whose object is
    // being destroyed. A moved-from function has no specified content, hence the explicit null.
    auto onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    // This component sits on the cover, one step below the canvas; destroying only its own object
    // would leave the canvas.
    SceneObject* root = &Owner();
    while (root->ParentObject()) root = root->ParentObject();
    SceneObject::Destroy(root);
    onClosed(finished);
}

}  // namespace lf
