// The panel clips step by the fixed step on physics steps; the older fade runs ten frames each way.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Failures.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "shell/ui/animation/FadeUIAnimation.h"
#include "shell/ui/animation/PanelFadeAnimation.h"
#include "shell/ui/animation/PopUpUIAnimation.h"

namespace lf {
namespace {

class Clips : public ::testing::Test {
protected:
    // Physics steps of exactly 0.02 s, one per frame.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Frame(0.02);
    }

    // The engine is declared before the objects, so it exists when they are created and is
    // destroyed after the references to them are out of use.
    Engine engine{11};
    SceneObject& panel = SceneObject::CreateWith<RectTransform>("Panel");
    // The pop clip scales this child, not the panel itself.
    SceneObject& content = SceneObject::CreateWith<RectTransform>("Content", &panel.Tf());
};

TEST_F(Clips, TheFadeRunsTheCurveBothWaysAndEndsAtItsEnds) {
    // 0.05 s is no whole number of steps: the closing visits 0.05, 0.03 and 0.01, then ends at the curve's start.
    FadeUIAnimation fade(Curve::Linear(0, 0.2f, 0.05f, 1.0f));
    // The clip runs up to its first wait inside the call. The panel was made without a
    // CanvasGroup, so the clip has added one by the next line, and its alpha is 0 even though the
    // curve starts at 0.2.
    Task<> show = fade.Show(Ref<SceneObject>(panel), std::nullopt);
    CanvasGroup& group = *panel.Get<CanvasGroup>();
    EXPECT_EQ(group.alpha, 0);
    // Six steps cover 0.12 s, more than the 0.05 s of the curve, so the last value must be the
    // curve's end.
    Step(6);
    ASSERT_TRUE(show.IsDone());
    EXPECT_FLOAT_EQ(group.alpha, 1);

    Task<> hide = fade.Hide(Ref<SceneObject>(panel), std::nullopt);
    // The closing begins at time 0.05, where the curve gives 1, before any step has run.
    EXPECT_FLOAT_EQ(group.alpha, 1);
    std::vector<float> seen;
    for (int i = 0; i < 5 && !hide.IsDone(); ++i) {
        Step();
        seen.push_back(group.alpha);
    }
    ASSERT_TRUE(hide.IsDone());
    ASSERT_EQ(seen.size(), 3u);
    // The remaining time falls by 0.02 each step. At 0.03 the curve is 0.6 of the way, giving 0.2
    // + 0.8 * 0.6 = 0.68; at 0.01 it is 0.2 of the way, giving 0.36. The third step is the closing
    // value 0.2 itself.
    EXPECT_NEAR(seen[0], 0.2f + 0.8f * 0.6f, 1e-5f);
    EXPECT_NEAR(seen[1], 0.2f + 0.8f * 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(seen[2], 0.2f);
}

TEST_F(Clips, ThePopScalesTheContentAndItsClosingKeepsTheLastStep) {
    // This curve starts at 0, so a closing that finished on the curve's start would leave a scale
    // of 0 and not the 0.2 expected below.
    PopUpUIAnimation pop(Curve::Linear(0, 0, 0.05f, 1.0f));
    Task<> show = pop.Show(Ref<SceneObject>(panel), std::nullopt);
    Step(6);
    ASSERT_TRUE(show.IsDone());
    EXPECT_EQ(content.Tf().LocalScale(), Vec3(1));

    Task<> hide = pop.Hide(Ref<SceneObject>(panel), std::nullopt);
    Step(5);
    ASSERT_TRUE(hide.IsDone());
    EXPECT_NEAR(content.Tf().LocalScale().x, 0.2f, 1e-5f);  // t = 0.01, the smallest time visited
    // Depth is left out of the scaling: x shrinks while z stays 1.
    EXPECT_EQ(content.Tf().LocalScale().z, 1);
}

TEST_F(Clips, AClipEndsCancelledWhenItsObjectGoesAndCancelsTheGivenSource) {
    FadeUIAnimation fade(Curve::Linear(0, 0, 1, 1));
    CancellationSource given;
    Task<> show = fade.Show(Ref<SceneObject>(panel), given);
    // Three steps are 0.06 s of a one-second clip, so it is still waiting when its panel goes.
    Step(3);
    SceneObject::Destroy(&panel);
    // The waiting clip has to be resumed before it can notice that its object is gone.
    Step(2);
    ASSERT_TRUE(show.IsDone());
    EXPECT_THROW(show.await_resume(), OperationCanceled);
    // The clip receives a copy of the source, so a cancelled "given" shows that copies share one
    // state.
    EXPECT_TRUE(given.IsCancelled());

    PopUpUIAnimation pop(Curve::Linear(0, 0, 1, 1));
    SceneObject& bare = SceneObject::CreateWith<RectTransform>("Bare");
    // This panel has no "Content" child, so the task fails without a single step. The failure is
    // kept in the task and comes out at await_resume, not at the call to Hide.
    Task<> hide = pop.Hide(Ref<SceneObject>(bare), std::nullopt);
    EXPECT_THROW(hide.await_resume(), std::runtime_error);
}

class PanelFade : public ::testing::Test {
protected:
    void Frame() { engine.Frame(1.0 / 60); }

    Engine engine{12};
    // The members below depend on this order: the panel is built first, the fade is added to it
    // and the card is then looked up in it. The panel starts inactive, as a panel waiting to be
    // shown. The card's opacity of 0.8 lets the tests tell a fade that scales the original opacity
    // from one that simply runs to 1.
    SceneObject& panel = []() -> SceneObject& {
        SceneObject& object = SceneObject::CreateWith<RectTransform>("Panel");
        object.SetActive(false);
        SceneObject& card = SceneObject::CreateWith<RectTransform>("Card", &object.Tf());
        card.Add<UiImage>().color = {1, 1, 1, 0.8f};
        return object;
    }();
    PanelFadeAnimation& fade = panel.Add<PanelFadeAnimation>();
    UiImage& card = *panel.GetInChildren<UiImage>(true);
};

TEST_F(PanelFade, OpensOutOfSightForAFrameThenGrowsAndFadesInOverTenFrames) {
    const Vec3 rest = panel.Tf().LocalPosition();
    fade.Show();
    // For the first frame the panel is active but parked far away in y, and Frame() below brings
    // it back to its resting place.
    EXPECT_EQ(panel.Tf().LocalPosition().y, 100000);
    Frame();
    EXPECT_EQ(panel.Tf().LocalPosition(), rest);
    EXPECT_TRUE(fade.isOpenning);
    // The growth begins at 0.95 with the card fully transparent, in the same frame that brings the
    // panel back.
    EXPECT_FLOAT_EQ(panel.Tf().LocalScale().x, 0.95f);
    EXPECT_FLOAT_EQ(card.color.a, 0);
    int frames = 0;
    // The bound of 20 ends the loop if the opening never finishes, and the count below then fails.
    while (fade.OpeningRuns() && frames < 20) {
        Frame();
        ++frames;
        if (fade.OpeningRuns()) {
            EXPECT_GT(card.color.a, 0);
            EXPECT_LE(card.color.a, 0.8f);
        }
    }
    EXPECT_EQ(frames, 10);
    // The scale ends at exactly 1, but the opacity stops slightly short: 0.8 * sin(9 * 0.15707964)
    // is about 0.79.
    EXPECT_EQ(panel.Tf().LocalScale(), Vec3(1));
    // The last of the ten steps is at nine twentieths of pi, and the opacity stays where that step put it.
    EXPECT_FLOAT_EQ(card.color.a, 0.8f * std::sin(9 * 0.15707964f));
    EXPECT_FALSE(fade.isOpenning);
}

TEST_F(PanelFade, ClosesOverTenFramesThenCallsBackAndHideRestoresAtOnce) {
    fade.Show();
    // One frame out of sight, ten of opening and one to spare, so that Close starts from a
    // finished opening.
    for (int i = 0; i < 12; ++i) Frame();
    int calls = 0;
    fade.Close([&] { ++calls; });
    // Adding 10 makes the ignored callback visible: the total would be 10 or 11 instead of 1.
    fade.Close([&] { calls += 10; });  // ignored while closing
    for (int i = 0; i < 9; ++i) Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_LT(card.color.a, 0.8f * 0.2f);
    EXPECT_LT(panel.Tf().LocalScale().x, 1);
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(fade.isClosing);
    EXPECT_TRUE(panel.ActiveSelf());  // the callback decides what follows

    // The closing left the panel small and nearly transparent. Hide has to undo both, or the next
    // opening would take the faded values as the original ones.
    fade.Hide();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(panel.Tf().LocalScale(), Vec3(1));
    EXPECT_FLOAT_EQ(card.color.a, 0.8f);
}

TEST_F(PanelFade, DeactivatedWhileOpeningItIsPutBackWhole) {
    const Vec3 rest = panel.Tf().LocalPosition();
    fade.Show();
    // The panel is still parked here. If its place were not restored now, the next Show would
    // record 100000 as the resting height.
    panel.SetActive(false);  // during the frame out of sight
    EXPECT_EQ(panel.Tf().LocalPosition(), rest);
    fade.Show();
    // The first of these frames is the one out of sight, so the panel is switched off three steps
    // into the opening.
    for (int i = 0; i < 4; ++i) Frame();
    panel.SetActive(false);
    EXPECT_FALSE(fade.isOpenning);
    EXPECT_EQ(panel.Tf().LocalScale(), Vec3(1));
    EXPECT_FLOAT_EQ(card.color.a, 0.8f);

    // Hidden halfway, it opens again in full the next time it is shown.
    Frame();
    fade.Show();
    EXPECT_EQ(panel.Tf().LocalPosition().y, 100000);
    int frames = 0;
    // The loop's first Frame() passes the frame out of sight and is not counted, which leaves the
    // ten opening frames.
    for (Frame(); fade.OpeningRuns() && frames < 20; ++frames) Frame();
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(panel.Tf().LocalPosition(), rest);
}

}  // namespace
}  // namespace lf
