#pragma once
// The small vocabulary that panel layouts are written in: the palette, labels, cards, chunky buttons with a
// darker lower lip, and the dialog frame (a dimmed game behind a rounded card that pops in and fades out).
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "foundation/save/ResourceType.h"
#include "screens/settings/SettingOption.h"
#include "shell/ui/panels/UIAnimationClip.h"

namespace lf {

class Button;
class CurrencyView;
class SceneObject;
class SettingToggle;
class RectTransform;
class SceneObject;
class Text;
class Transform;

enum class Tone { Navy, Card, Blue, Green, Gold, Red, Violet };

Color ToneColor(Tone tone);

// A rectangle of `size` under `parent`, anchored at `anchor` of it and moved by `position`; canvas units.
RectTransform& UiNode(const std::string& name, Transform& parent, Vec2 size, Vec2 position = {0, 0},
                      Vec2 anchor = {0.5f, 0.5f});
// A text filling its parent, white with the navy outline.
Text& UiLabel(Transform& parent, const std::string& text, float size);
// A rounded card of a tone.
RectTransform& UiCard(const std::string& name, Transform& parent, Vec2 size, Tone tone, Vec2 position = {0, 0});
// A text of its own rectangle of `box`; white with the navy outline, shrinking to fit.
Text& UiText(Transform& parent, const std::string& name, const std::string& text, float size, Vec2 box,
             Vec2 position = {0, 0}, Vec2 anchor = {0.5f, 0.5f});
// The same, in the selected language: `key` is the English text.
Text& UiLocalizedText(Transform& parent, const std::string& name, const std::string& key, float size, Vec2 box,
                      Vec2 position = {0, 0}, Vec2 anchor = {0.5f, 0.5f});
// A button at least 120 units high: a face over a darker lip, with the game's click, vibration and press. Its
// label is `text` in the selected language; an empty text makes an empty label to fill.
Button& UiButton(Transform& parent, const std::string& name, const std::string& text, Tone tone, Vec2 position = {0, 0},
                 Vec2 size = {440, 150});
// A square button with an icon glyph (an emoji) instead of a label.
Button& UiIconButton(Transform& parent, const std::string& name, const std::string& glyph, Tone tone,
                     Vec2 position = {0, 0}, Vec2 anchor = {0.5f, 0.5f}, float side = 150);
// The label of a button made by UiButton or UiIconButton.
Text& ButtonLabel(Button& button);
// A counter pill of a resource with its icon: coins gold, gems violet.
CurrencyView& UiCounter(Transform& parent, ResourceType type, Vec2 position, Vec2 anchor = {0.5f, 0.5f});
// An on/off row of a setting: its name and a switch named after the setting (Sound, Music, ...).
SettingToggle& UiSettingRow(Transform& parent, SettingOptionType type, const std::string& label, Vec2 position,
                            float width = 700);

// The opening and closing of every dialog: a quick fade of the whole panel and a pop of its "Content".
UIAnimationClipPtr DialogFadeClip();
UIAnimationClipPtr DialogPopClip();

// A dialog on `root`: the dimmer, the card "Content" with a title ribbon, and the clips. Returns the card's
// body, where the dialog's rows go.
RectTransform& UiDialog(SceneObject& root, const std::string& title, Vec2 size = {860, 900});

// Registers a panel template: its root is a rectangle over the whole canvas, stored inactive.
void RegisterPanelTemplate(const std::string& key, std::function<void(SceneObject& root)> build);

// Publishes the animation events of the panel framework; part of registering the templates.
void RegisterUiKit();

}  // namespace lf
