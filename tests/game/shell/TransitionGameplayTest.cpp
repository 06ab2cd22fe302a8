/*
 * Plays the shipped loading screen frame by frame and reads back its canvas, alpha, text, bar and
 * title animation. TriggerStart raises the boot screen, OnProgress feeds it and Release fades it
 * out; Trigger raises a cover with a bar that fills by itself, but only once the screen is down.
 * Durations are measured by counting frames until a task is done, hence the tolerance of one and a
 * half frames. The last test builds the simpler Transitioner by hand and checks the same cycle
 * there.
 */
#include "shell/scenes/TransitionGameplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LoadingWorld.h"
#include "engine/scene/RigAnimation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "shell/language/LocalizationManager.h"
#include "shell/scenes/Transitioner.h"
#include "shell/startup/App.h"

namespace lf::test {
namespace {

// The shipped loading screen, started as the loading scene starts it.
class LoadingScreen : public LoadingWorld {
protected:
    // The templates must be registered before one can be instantiated. The frame at the end means
    // that each test meets a screen that has already had its first frame.
    LoadingScreen() {
        RegisterAllTemplates();
        LocalizationManager::Instance().Init().Forget();
        Templates::Instantiate("TransitionGameplay");
        Frame();
    }

    TransitionGameplay& Screen() { return TransitionGameplay::Instance(); }
    bool Shown(const SceneObject& object) { return object.ActiveInHierarchy(); }
    float Alpha() { return Screen().canvasGroup->alpha; }
    // Frames until `task` is done; the seconds that took, or -1 after `limit` seconds.
    double SecondsUntilDone(const Task<>& task, double limit = 5) {
        // The check comes before the frame, so a finished task costs 0 and one that ends in the
        // 18th frame gives 18 / 60 = 0.3 s. The -1 of a timeout lies outside the tolerance of each
        // duration expected here.
        for (int frame = 0; frame <= int(limit * 60); ++frame) {
            if (task.IsDone()) return frame / 60.0;
            Frame();
        }
        return -1;
    }
};

TEST_F(LoadingScreen, StartsDownAndOutlivesSceneLoads) {
    // Only the canvas object is off. The screen component stays reachable through Instance().
    EXPECT_FALSE(Screen().canvas->ActiveSelf());
    EXPECT_FALSE(Screen().IsTriggered());
    Engine::RegisterScene("AfterTheLoadingScreen", [](Scene&) {});
    // Compared by address after the load: a new instance made on demand would differ.
    TransitionGameplay* before = &Screen();
    World().ActivateScene(World().LoadScene("AfterTheLoadingScreen"));
    Frame();
    EXPECT_EQ(&Screen(), before);
}

TEST_F(LoadingScreen, TheBootScreenShowsAtOnceAnimatesAndStaysUp) {
    Task<> boot = Screen().TriggerStart();
    // Checked before any frame has run: the boot screen appears at full alpha, without a fade.
    EXPECT_TRUE(Shown(*Screen().canvas));
    EXPECT_EQ(Alpha(), 1.0f);
    // Text, background and bar stay hidden until the first progress report.
    EXPECT_FALSE(Shown(Screen().loadingText->Owner()));
    EXPECT_FALSE(Shown(*Screen().bg));
    EXPECT_FALSE(Shown(Screen().fill->Owner()));
    EXPECT_EQ(Screen().fill->fillAmount, 0.0f);
    EXPECT_TRUE(Shown(Screen().anim->Owner()));
    EXPECT_EQ(Screen().anim->CurrentAnimation(0), TransitionGameplay::START);

    // A second call while the screen is up finishes at once and does not restart the animation, as
    // the three seconds of the first call show.
    Task<> again = Screen().TriggerStart();
    EXPECT_TRUE(again.IsDone());
    EXPECT_NEAR(SecondsUntilDone(boot), 3.0, 1.5 / 60);
    EXPECT_EQ(Screen().anim->CurrentAnimation(0), TransitionGameplay::IDLE);
    Run(2);
    EXPECT_EQ(Screen().anim->CurrentAnimation(0), TransitionGameplay::IDLE);  // in a loop
    // The end of the boot task does not take the screen down; that needs Release.
    EXPECT_TRUE(Shown(*Screen().canvas));
    EXPECT_TRUE(Screen().IsTriggered());
}

TEST_F(LoadingScreen, TheNameStaysWholeOnTheScreenAsItLands) {
    Screen().TriggerStart().Forget();
    const Canvas& canvas = *Screen().canvas->Get<Canvas>();
    // The cast relies on the title being laid out by a RectTransform, and the path on the names in
    // the template.
    const auto& title = static_cast<const RectTransform&>(*Screen().anim->Owner().Tf().Find("TitleSlot/Title"));
    float widest = 0;
    // 90 frames cover the first 1.5 s of the animation. Both edges are checked in each frame,
    // since the title may overshoot for a moment only.
    for (int frame = 0; frame < 90; ++frame) {
        Frame();
        const Rect2 bounds = title.CanvasBounds();
        widest = std::max(widest, bounds.width);
        EXPECT_GE(bounds.x, 0) << "frame " << frame;
        EXPECT_LE(bounds.x + bounds.width, canvas.Size().x) << "frame " << frame;
    }
    // Guards the edge checks: if the title never grew beyond 104% of its size, staying on the
    // screen would prove little.
    EXPECT_GT(widest, title.Size().x * 1.04f);  // it does stretch as it lands
}

TEST_F(LoadingScreen, EachReportShowsItsWholePercentageAndFillsTheBar) {
    // Percentages are cut, not rounded: 1/13 is 7.69% and shows 7, 12/13 is 92.3% and shows 92.
    // The bar takes the uncut fraction.
    const int shown[] = {7, 15, 23, 30, 38, 46, 53, 61, 69, 76, 84, 92, 100};
    Screen().TriggerStart().Forget();
    for (int step = 1; step <= 13; ++step) {
        const float progress = float(step) / 13.0f;
        Screen().OnProgress(progress);
        EXPECT_EQ(Screen().loadingText->GetText(), "Loading " + std::to_string(shown[step - 1]) + "%");
        EXPECT_EQ(Screen().fill->fillAmount, progress);
    }
    // The reports have switched on what the boot screen kept hidden.
    EXPECT_TRUE(Shown(Screen().loadingText->Owner()));
    EXPECT_TRUE(Shown(*Screen().bg));
    EXPECT_TRUE(Shown(Screen().fill->Owner()));

    // The next report is written in the new language: 6/13 is 46.15%, shown as 46.
    LocalizationManager::Instance().SetLanguage(Localization::Current().IndexOf("es"));
    Screen().OnProgress(6.0f / 13.0f);
    EXPECT_EQ(Screen().loadingText->GetText(), "Cargando 46%");
}

TEST_F(LoadingScreen, TheCoverWaitsForTheBootScreenAndFadesInOnceItIsDown) {
    Screen().TriggerStart().Forget();
    Screen().OnProgress(0.5f);
    // The boot screen is still up, so this returns a finished task and leaves text and bar as they
    // were.
    Task<> ignored = Screen().Trigger();
    EXPECT_TRUE(ignored.IsDone());
    EXPECT_EQ(Screen().loadingText->GetText(), "Loading 50%");

    Task<> release = Screen().Release();
    // Half of the 0.3 s fade. One frame moves the alpha by 1/18, about 0.056, which the tolerance
    // of 0.06 just covers. The screen counts as triggered until the fade has ended.
    Run(0.15);
    EXPECT_NEAR(Alpha(), 0.5f, 0.06f);
    EXPECT_TRUE(Screen().IsTriggered());
    EXPECT_NEAR(SecondsUntilDone(release), 0.15, 1.5 / 60);
    EXPECT_FALSE(Shown(*Screen().canvas));
    EXPECT_FALSE(Screen().IsTriggered());

    // The cover fades in over 0.2 s and then fills its bar over 0.3 s. After 0.1 s the alpha is
    // near 0.5 and the bar empty; after 0.35 s the bar is half full, with 0.15 s to go.
    Task<> cover = Screen().Trigger();
    EXPECT_TRUE(Screen().IsTriggered());
    EXPECT_TRUE(Shown(*Screen().canvas));
    EXPECT_FALSE(Shown(Screen().anim->Owner()));
    EXPECT_EQ(Screen().loadingText->GetText(), "Loading...");
    EXPECT_EQ(Screen().fill->fillAmount, 0.0f);
    Run(0.1);
    EXPECT_NEAR(Alpha(), 0.5f, 0.06f);
    EXPECT_EQ(Screen().fill->fillAmount, 0.0f);  // the bar fills after the fade
    Run(0.25);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_NEAR(Screen().fill->fillAmount, 0.5f, 0.1f);
    EXPECT_NEAR(SecondsUntilDone(cover), 0.15, 1.5 / 60);
    EXPECT_EQ(Screen().fill->fillAmount, 1.0f);
}

TEST_F(LoadingScreen, AReleaseWhileDownStillTakesItsTimeAndSwitchesTheCanvasOff) {
    // Sets up a canvas that is on although nothing was triggered. Release does not cut its fade
    // short for an alpha of 0, so callers can count on the same 0.3 s.
    Screen().canvas->SetActive(true);
    Screen().canvasGroup->alpha = 0;
    Task<> release = Screen().Release();
    EXPECT_NEAR(SecondsUntilDone(release), 0.3, 1.5 / 60);
    EXPECT_FALSE(Screen().canvas->ActiveSelf());
    EXPECT_FALSE(Screen().IsTriggered());
}

TEST_F(LoadingScreen, TheLoadingTextTakesTheFontOfTheLanguage) {
    LocalizationManager::Instance().SetLanguage(Localization::Current().IndexOf("ja"));
    Screen().TriggerStart().Forget();
    Task<> font = Screen().LoadFont();
    EXPECT_TRUE(font.IsDone());
    Screen().OnProgress(1.0f);
    ASSERT_TRUE(Localization::Current().CurrentFont());
    EXPECT_EQ(Screen().loadingText->Font(), Localization::Current().CurrentFont());
    EXPECT_EQ(Screen().loadingText->GetText(), "読み込み中 100%");
    // Going back to the first language changes the font with no further LoadFont here. Index 3 is
    // Japanese, the last of the four shipped locales.
    LocalizationManager::Instance().SetLanguage(0);
    EXPECT_NE(Screen().loadingText->Font()->Name(), Localization::Current().Locales()[3].font->Name());
}

// The plainer screen, on a canvas made here: it starts down, shows its bar only when asked, and goes after
// its pause.
TEST_F(LoadingScreen, ThePlainScreenShowsItsBarOnlyWhenAskedAndGoesAfterItsPause) {
    SceneObject& root = SceneObject::Create("Transitioner");
    Transitioner& screen = root.Add<Transitioner>();
    // The canvas is a child, so switching it off leaves the object with the component active.
    SceneObject& canvas = SceneObject::Create("Canvas", &root.Tf());
    SceneObject& progress = SceneObject::Create("Progress", &canvas.Tf());
    screen.canvas = Ref<SceneObject>(canvas);
    screen.progress = Ref<SceneObject>(progress);
    screen.fill = Ref<UiImage>(SceneObject::CreateWith<RectTransform>("Fill", &progress.Tf()).Add<UiImage>());
    screen.loadingText = Ref<Text>(SceneObject::CreateWith<RectTransform>("Text", &progress.Tf()).Add<Text>());
    // The canvas is made switched on; it is down once the screen has had its first frame.
    Frame();
    EXPECT_FALSE(canvas.ActiveSelf());

    // The second pass raises the same screen again, so it also shows that a release leaves it
    // ready for reuse.
    for (const bool useLoading : {false, true}) {
        // A leftover fill, which Trigger has to reset to 0.
        screen.fill->fillAmount = 0.5f;
        EXPECT_TRUE(screen.Trigger(useLoading).IsDone());
        EXPECT_TRUE(canvas.ActiveSelf());
        EXPECT_EQ(progress.ActiveSelf(), useLoading);
        EXPECT_EQ(screen.fill->fillAmount, 0.0f);
        screen.Trigger(!useLoading).Forget();  // already up: nothing changes
        EXPECT_EQ(progress.ActiveSelf(), useLoading);
        // The text is written even in the pass where the bar is hidden.
        screen.OnProgress(6.0f / 13.0f);
        EXPECT_EQ(screen.loadingText->GetText(), "Loading 46%");
        // The bar goes at once, the canvas only after the pause of 0.667 s, about 40 frames.
        Task<> release = screen.Release();
        EXPECT_FALSE(progress.ActiveSelf());
        EXPECT_TRUE(canvas.ActiveSelf());
        EXPECT_NEAR(SecondsUntilDone(release), 0.667, 1.5 / 60);
        EXPECT_FALSE(canvas.ActiveSelf());
        EXPECT_FALSE(screen.IsTriggered());
    }
}

}  // namespace
}  // namespace lf::test
