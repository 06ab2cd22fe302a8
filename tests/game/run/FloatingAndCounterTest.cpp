/*
 * Checks two small components over hand-stepped frames: a decoration that sways about its rest
 * pose and a label that shows the frame rate. Both tests choose the frame lengths themselves, so
 * the sway and the shown rates do not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "run/fallback/FpsDebug.h"
#include "run/movers/FloatingFull.h"

namespace lf {
namespace {

TEST(FloatingFull, SwaysWithinItsAmplitudesAndKeepsItsRestPoseAcrossReuse) {
    Engine engine;
    SceneObject& parent = SceneObject::Create("prop");
    SceneObject& decor = SceneObject::Create("decor", &parent.Tf());
    decor.Tf().SetLocalPosition({1, 2, 3});
    FloatingFull& floating = decor.Add<FloatingFull>();
    // Two sways are added together and may peak at the same moment, so the sum of their amplitudes
    // is the limit.
    const float reach = floating.positionAmplitude + floating.secondaryPositionAmplitude;
    bool swayed = false;
    for (int reuse = 0; reuse < 5; ++reuse) {
        // 37 frames stop the sway in mid-motion. If a displaced pose were taken as the rest pose
        // on reuse, the error would show in the next round.
        for (int i = 0; i < 37; ++i) {
            engine.Frame(1.0 / 60);
            const Vec3 offset = decor.Tf().LocalPosition() - Vec3(1, 2, 3);
            EXPECT_EQ(offset.x, 0);
            EXPECT_EQ(offset.z, 0);
            EXPECT_LE(std::abs(offset.y), reach + 1e-6f);
            swayed |= std::abs(offset.y) > 0.01f;
        }
        parent.SetActive(false);  // back to its pool, and out again
        EXPECT_EQ(decor.Tf().LocalPosition(), Vec3(1, 2, 3));
        parent.SetActive(true);
    }
    EXPECT_TRUE(swayed);
}

TEST(FpsDebug, ShowsFramesOverUnscaledTimeEveryQuarterSecond) {
    Engine engine;
    SceneObject& label = SceneObject::CreateWith<RectTransform>("fps");
    Text& text = label.Add<Text>();
    FpsDebug& counter = label.Add<FpsDebug>();
    counter.text = text;
    for (int i = 0; i < 9; ++i) engine.Frame(0.025);  // 0.225 s: not yet
    EXPECT_EQ(text.GetText(), "");
    // 0.275 s is past the quarter second: 10 / 0.275 = 36.4, shown as 36. The next five frames
    // make 0.25 s, and 5 / 0.25 = 20.
    engine.Frame(0.05);  // 10 frames in 0.275 s
    EXPECT_EQ(text.GetText(), "FPS: 36");
    for (int i = 0; i < 5; ++i) engine.Frame(0.05);  // the count started again
    EXPECT_EQ(text.GetText(), "FPS: 20");
}

}  // namespace
}  // namespace lf
