/*
 * Plays with the shell's small widgets in a test world and checks their visible, audible and felt
 * effects. Node builds rects under a canvas, pointer events are queued on the engine and handled
 * by the next frame, and Frame and Run move time on. Delays and animations are therefore checked
 * by running a known number of frames and looking again. Several widgets take their answers from
 * shared services, such as the ad hook, the localization and the sound manager, which a test sets
 * up before it uses the widget.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AnimationBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "game/shell/ShellWorld.h"
#include "shell/audio/SoundData.h"
#include "shell/audio/SoundManager.h"
#include "shell/haptics/Vibrator.h"
#include "shell/ui/UiHooks.h"
#include "shell/ui/widgets/ADBannerPlaceHolder.h"
#include "shell/ui/widgets/AnimatorHandler.h"
#include "shell/ui/widgets/ButtonCustom.h"
#include "shell/ui/widgets/ConditionActivation.h"
#include "shell/ui/widgets/Notifi.h"
#include "shell/ui/widgets/UIHoleControl.h"
#include "shell/ui/widgets/UIImageTrail.h"

namespace lf {

namespace {

class Widgets : public ::testing::Test {
protected:
    Widgets() {
        engine.SetScreenSize({540, 960});
        // The button test counts the vibrations that reach the host, so the vibrator gets a Light
        // preset to work with.
        Vibrator::Instance().ApplyConfig(
            VibrationConfig({{.preset = VibrationPresetType::Light, .power = 0.2f, .duration = 0.01f}}));
        Frame();
    }

    void Frame(double seconds = 1.0 / 60) { engine.Frame(seconds); }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a product that falls just short of a
        // whole number loses none: 0.3 seconds is 18 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame();
    }
    RectTransform& Node(const char* name, Transform& parent, Vec2 size, Vec2 position = {0, 0}) {
        auto& rect = static_cast<RectTransform&>(SceneObject::CreateWith<RectTransform>(name, &parent).Tf());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    // Pointer events are in screen pixels while bounds are in canvas units, hence the conversion.
    // Press and release are queued together, so a whole tap takes one frame.
    void Tap(const RectTransform& rect) {
        const Vec2 at = canvas.CanvasToScreen(rect.CanvasBounds().Center());
        engine.Pointer().Push({PointerEvent::Kind::Down, at});
        engine.Pointer().Push({PointerEvent::Kind::Up, at});
        Frame();
    }

    // A running total for this test's world: an unchanged number means that no vibration was
    // added.
    size_t Vibrations() const { return world.host.Vibrations().size(); }

    // Declared before the world, so it is in place before the world is built and goes only after
    // the world is gone.
    test::AudioDriver silent{"none"};
    ShellWorld world;
    // Refers into the world, which must therefore be declared above it; the canvas in turn needs
    // the engine to exist.
    Engine& engine = *world.engine;
    Canvas& canvas = SceneObject::CreateWith<RectTransform>("Canvas").Add<Canvas>();
};

TEST_F(Widgets, AButtonClicksWithItsVibrationThenIgnoresClicksForItsDelay) {
    RectTransform& rect = Node("Start", canvas.RootRect(), {400, 150});
    rect.Owner().Add<UiImage>();
    auto& button = rect.Owner().Add<Button>();
    auto& custom = rect.Owner().Add<ButtonCustom>();
    int presses = 0;
    button.onClick.Connect([&] { ++presses; });
    Frame();
    Tap(rect);
    // Comes one frame after the first tap, well inside the pause, so it must neither press nor
    // vibrate.
    Tap(rect);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Vibrations(), 1u);
    EXPECT_FALSE(button.Enabled());
    Run(1.0);
    EXPECT_TRUE(button.Enabled());
    custom.vibration = false;
    Tap(rect);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(Vibrations(), 1u);

    // Destroyed during its pause: it is never enabled again, and nothing fails.
    Ref<Button> held(button);
    // The last tap began a new pause. The earlier one was over within 1.0 s, so running 1.2 s
    // passes the moment at which the button would have been enabled.
    SceneObject::Destroy(&rect.Owner());
    Run(1.2);
    // The Ref does not keep the button alive; it reads as false once its object is destroyed.
    EXPECT_FALSE(held);
}

TEST_F(Widgets, TheClickSoundFollowsTheOpenAndCloseFlags) {
    Task<> init = SoundManager::Instance().Init();
    Frame();
    ASSERT_TRUE(init.IsDone());
    const std::vector<AudioClipPtr>& shared = SoundData::Default()->clickSFXs;
    // Index 0 is the plain click, 1 the opening one and 2 the closing one. With both flags set
    // neither wins and the plain click is used.
    const struct {
        bool open, close;
        int sound;
    } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 0}};
    for (const auto& c : cases) {
        auto& custom = SceneObject::Create("Button").Add<ButtonCustom>();
        custom.isOpenButton = c.open;
        custom.isCloseButton = c.close;
        EXPECT_EQ(custom.ClickSoundIndex(), c.sound) << c.open << c.close;
        EXPECT_EQ(custom.ClickClip(), shared.at(static_cast<size_t>(c.sound))) << c.open << c.close;
    }
    auto& own = SceneObject::Create("Button").Add<ButtonCustom>();
    auto clip = std::make_shared<const AudioClip>("own", std::vector<float>(10, 0.0f));
    // A clip set on the button itself takes the place of the shared one.
    own.SetSoundButton(clip);
    EXPECT_EQ(own.ClickClip(), clip);
}

TEST_F(Widgets, APressedButtonShrinksAndGrowsBackWhenReleased) {
    RectTransform& rect = Node("Claim", canvas.RootRect(), {400, 150});
    // A starting scale other than 1 shows that the press multiplies the button's own scale: 2 *
    // 0.92 = 1.84, and back to 2 afterwards.
    rect.SetLocalScale(Vec3(2));
    rect.Owner().Add<UiImage>();
    rect.Owner().Add<Button>();
    rect.Owner().Add<ButtonCustom>();
    Frame();
    const Vec2 at = canvas.CanvasToScreen(rect.CanvasBounds().Center());
    engine.Pointer().Push({PointerEvent::Kind::Down, at});
    Run(0.3);
    EXPECT_NEAR(rect.LocalScale().x, 2 * 0.92f, 1e-4f);
    engine.Pointer().Push({PointerEvent::Kind::Up, at});
    Run(0.3);
    EXPECT_NEAR(rect.LocalScale().x, 2, 1e-4f);
}

TEST_F(Widgets, TheToastStaysASecondAfterItsLastShow) {
    Locale locale;
    locale.code = "en";
    // The translation differs from its key by the exclamation mark, so the check on the text can
    // tell a lookup from a plain copy.
    locale.tables["LocalizationString"].Set("Coming soon", "Coming soon!");
    Localization::Current().AddLocale(std::move(locale));
    Localization::Current().Select(0);
    RectTransform& toast = Node("Toast", canvas.RootRect(), {600, 120});
    auto& text = Node("Text", toast, {600, 120}).Owner().Add<Text>();
    Notifi& notifi = Notifi::Instance();
    notifi.SetParts(&text, &toast.Owner());
    notifi.Show("Coming soon");
    EXPECT_EQ(text.GetText(), "Coming soon!");
    Run(0.6);
    // Starts the wait anew. At 1.4 s the toast is 0.8 s past this call and still shown, though the
    // first call is more than a second old; at 1.7 s it is 1.1 s past and gone.
    notifi.Show("Coming soon");
    Run(0.8);
    EXPECT_TRUE(notifi.IsShown());
    Run(0.3);
    EXPECT_FALSE(notifi.IsShown());
}

// A condition that answers what a test tells it.
class Flag : public conditions::Condition {
public:
    explicit Flag(const bool& value) : _value(value) {}
    bool IsValid(const Component*) const override { return _value; }

private:
    // A reference, so that a test can change the answer later. The bool must outlive the flag, and
    // a temporary must not be passed.
    const bool& _value;
};

TEST_F(Widgets, AConditionActivationShowsItsObjectsByTheGroupsAnswer) {
    SceneObject& related = SceneObject::Create("Related");
    auto& open = SceneObject::Create("Free").Add<ConditionActivation>();
    open.relationObjects.emplace_back(related);
    EXPECT_TRUE(open.Owner().ActiveSelf());  // no group: shown
    EXPECT_TRUE(related.ActiveSelf());

    bool met = false;
    const Flag flag(met);
    SceneObject& target = SceneObject::Create("Target");
    SceneObject& holder = SceneObject::Create("Holder");
    // Inactive while the component is added and its related object listed, so that switching the
    // holder on finds the setup complete.
    holder.SetActive(false);
    // The group holds the address of the flag, which therefore has to stay alive as long as the
    // component may ask it.
    auto& gated = holder.Add<ConditionActivation>(conditions::ConditionGroup{{&flag}}, true, &target);
    gated.relationObjects.emplace_back(related);
    holder.SetActive(true);
    EXPECT_FALSE(target.ActiveSelf());
    EXPECT_FALSE(related.ActiveSelf());
    met = true;
    // The new answer shows only after a delay: the target is still hidden 0.1 s after this call
    // and visible by 0.25 s.
    gated.Validate();
    Run(0.1);
    EXPECT_FALSE(target.ActiveSelf());
    Run(0.15);
    EXPECT_TRUE(target.ActiveSelf());
    EXPECT_TRUE(related.ActiveSelf());
}

TEST_F(Widgets, TheBannerPlaceShowsOnlyWhileAdsAreOn) {
    bool adsOn = true;
    UiHooks::Current().isAd = [&] { return adsOn; };
    RectTransform& place = Node("Banner", canvas.RootRect(), {1080, 200});
    auto& image = Node("Image", place, {1080, 200}).Owner().Add<UiImage>();
    // Added after the image exists below it. The image is checked at once, with no frame in
    // between, and again straight after the event.
    place.Owner().Add<ADBannerPlaceHolder>();
    EXPECT_TRUE(image.Enabled());
    adsOn = false;
    UiHooks::Current().adRemoved.Invoke();
    EXPECT_FALSE(image.Enabled());
}

TEST_F(Widgets, AnAnimatorHandlerRelaysEvents) {
    // Has to come before SendEvent, which finds the handler's event by its name.
    AnimatorHandler::PublishAnimationEvents();
    SceneObject& object = SceneObject::Create("Crate");
    auto& handler = object.Add<AnimatorHandler>();
    std::vector<std::string> keys;
    handler.onEvent.Connect([&](const std::string& key) { keys.push_back(key); });
    EXPECT_EQ(AnimationBindings::SendEvent(object, "OnEvent", "open"), 1);
    EXPECT_EQ(keys, std::vector<std::string>{"open"});
    handler.SetTrigger("Open");  // no animator: nothing
}

TEST_F(Widgets, TheHoleFollowsItsTargetInScreenFractions) {
    RectTransform& target = Node("Upgrade", canvas.RootRect(), {216, 192}, {-216, -480});
    SceneObject& overlayObject = Node("Overlay", canvas.RootRect(), {0, 0}).Owner();
    static_cast<RectTransform&>(overlayObject.Tf()).Stretch();
    // Kept inactive until the material and the target are set, because enabling the hole control
    // is what makes it take its own material.
    overlayObject.SetActive(false);
    auto& overlay = overlayObject.Add<UiImage>();
    auto shared = std::make_shared<UiMaterial>("Hole");
    // Having this value at all, even as 0, marks the material as one that can show a hole. The
    // plain material further down lacks it and is not replaced.
    shared->SetFloat(UIHoleControl::UseHoleRect, 0);
    overlay.material = shared;
    auto& hole = overlayObject.Add<UIHoleControl>();
    hole.holeControl = Ref<RectTransform>(target);
    overlayObject.SetActive(true);
    Frame();

    ASSERT_TRUE(hole.HasOwnMaterial());
    EXPECT_NE(overlay.material, shared);
    EXPECT_FALSE(overlay.raycastTarget);
    // Refers to the material that the overlay holds now, so it is read only until the overlay is
    // switched off and gets the shared one back.
    const UiMaterial& own = *overlay.material;
    // The canvas is 1080 x 1920: the target spans x 216..432 and y 384..576 from the lower left.
    EXPECT_NEAR(own.GetVector("_HoleCenter").x, 0.3f, 1e-5f);
    EXPECT_NEAR(own.GetVector("_HoleCenter").y, 0.25f, 1e-5f);
    // The axes are half the target's size as a fraction of the canvas: 108 / 1080 = 0.1 and 96 /
    // 1920 = 0.05. The centre is 324 / 1080 = 0.3 and 480 / 1920 = 0.25.
    EXPECT_NEAR(own.GetVector("_HoleAxisX").x, 0.1f, 1e-5f);
    EXPECT_NEAR(own.GetVector("_HoleAxisY").y, 0.05f, 1e-5f);
    EXPECT_FLOAT_EQ(own.GetFloat("_Darkness"), 0.7f);
    EXPECT_FLOAT_EQ(own.GetFloat(UIHoleControl::UseHoleRect), 1);
    EXPECT_FLOAT_EQ(shared->GetFloat(UIHoleControl::UseHoleRect), 0);

    target.Owner().SetActive(false);
    Frame();
    // With its target hidden the hole shrinks to nothing, while the darkness around it stays.
    EXPECT_EQ(own.GetVector("_HoleAxisX"), Vec4(0.0f));
    EXPECT_FLOAT_EQ(own.GetFloat("_Darkness"), 0.7f);

    overlayObject.SetActive(false);
    EXPECT_EQ(overlay.material, shared);
    EXPECT_TRUE(overlay.raycastTarget);

    // A material without the switch is left alone.
    auto plain = std::make_shared<UiMaterial>();
    overlay.material = plain;
    overlayObject.SetActive(true);
    EXPECT_FALSE(hole.HasOwnMaterial());
    EXPECT_EQ(overlay.material, plain);
    EXPECT_TRUE(overlay.raycastTarget);
}

TEST_F(Widgets, AnImageLeavesFadingCopiesBehindIt) {
    RectTransform& parent = Node("Flight", canvas.RootRect(), {400, 400});
    RectTransform& iconRect = Node("Icon", parent, {80, 80}, {50, 30});
    auto& icon = iconRect.Owner().Add<UiImage>();
    auto& trail = iconRect.Owner().Add<UIImageTrail>();
    trail.spawnInterval = 0.05f;
    trail.lifeTime = 0.2f;
    trail.scaleOverLife = 2;
    Run(0.5);
    EXPECT_EQ(parent.ChildCount(), 1u);  // no sprite: no copies

    icon.SetSprite(std::make_shared<Sprite>());
    // Starting at half alpha shows that a copy fades from the icon's own alpha and not from 1.
    icon.color = {1, 1, 1, 0.5f};
    Run(0.1);
    ASSERT_GT(parent.ChildCount(), 1u);
    // Each copy goes in front of the others, so the oldest stands just before the icon.
    auto& first = static_cast<RectTransform&>(parent.Child(parent.ChildCount() - 2));
    EXPECT_EQ(first.Owner().Name(), "Trail");
    EXPECT_EQ(first.AnchoredPosition(), Vec2(50, 30));
    EXPECT_EQ(first.Size(), Vec2(80, 80));
    const UiImage& copy = *first.Owner().Get<UiImage>();
    EXPECT_LT(copy.color.a, 0.5f);
    EXPECT_GT(first.LocalScale().x, 1);
    EXPECT_FALSE(copy.raycastTarget);
    // Ends the supply of new copies. Those already made are children of the parent and not of the
    // icon, so they live on for the rest of their 0.2 s, which the 0.3 s run covers.
    SceneObject::Destroy(&iconRect.Owner());
    Run(0.3);
    EXPECT_EQ(parent.ChildCount(), 0u);  // every copy ended with its life
}

}  // namespace
}  // namespace lf
